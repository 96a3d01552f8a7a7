#include "events/daily/daliy_gift_panel.h"

#include <array>

#include "engine/core/random.h"
#include "events/daily/gift_draw.h"
#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"
#include "player/data/player_data_component.h"
#include "player/items/item_display.h"
#include "player/rewards/reward_manager.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"
#include "services/core/firebase_component.h"

namespace pellor {

PELLOR_COMPONENT(DaliyGiftPanel);

namespace {

constexpr std::string_view kAdTag = "DaliyGift_RV";
/// A box opens with the clip of this name, arrives with the name and "2", and waits with the name and "3".
constexpr std::array<std::string_view, 3> kAnimNames = {"blue", "red", "green"};
constexpr int kBoxTrack = 1;
constexpr Vec2 kOpeningPlace{0, -0.35f};
constexpr float kRiseSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.3f;

}  // namespace

void DaliyGiftPanel::Bind(Binder& bind) {
  CenterForm::Bind(bind);
  BIND(Collect_Btn, Double_Btn, Gifts, Reward_Obj, Reward_Text, Tittle_Text, Reward_CanvasGroup, OpenChest_Effect,
       pickHint, Gift_Group);
  if (Gifts.size() != kAnimNames.size()) bind.Fail("there must be three Gifts");
  for (const Ref<Skeleton>& gift : Gifts) giftPlaces.push_back(gift->GetNode()->anchoredPosition);
}

void DaliyGiftPanel::OnInit(const UserData& userData) {
  picked = isWatchAds = doubled = collected = false;
  Gift_Group->alpha = 1;
  recordItemRewardData.reset();
  GameManager::Event->Subscribe<RewardAdLoadCompleteEventArgs>(opening, [this](const auto&) { RefreshBtn(); });
  GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(opening, [this](const auto& result) {
    if (result.UserData == kAdTag) OnRewardAdEarned();
  });

  for (size_t box = 0; box < Gifts.size(); ++box) {
    Node& gift = *Gifts[box]->GetNode();
    gift.anchoredPosition = giftPlaces[box];
    gift.alpha = 1;
    gift.ignoresTouches = false;
    gift.GetComponent<DelayButton>()->OnInit(opening, [this, box] { Launch(opening, Open(box)); });
    Gifts[box]->Play(std::string(kAnimNames[box]) + "2", false, kBoxTrack);
    Gifts[box]->Queue(std::string(kAnimNames[box]) + "3", true, kBoxTrack);
  }
  Collect_Btn->OnInit(opening, [this] { Collect(); });
  Double_Btn->OnInit(opening, [this] { OnDoubleClick(); });
  OpenChest_Effect->SetActive(false);
  Reward_CanvasGroup->SetActive(false);
  // "Tap a gift to open it" stands under the boxes until one is picked, so the three closed boxes read as a choice.
  pickHint->SetActive(true);
  RefreshBtn();
  Tittle_Text->SetTerm("Common.Pick your daily gift!");
  CenterForm::OnInit(userData);
}

Routine DaliyGiftPanel::Open(size_t box) {
  if (std::exchange(picked, true)) co_return;
  pickHint->SetActive(false);
  for (const Ref<Skeleton>& gift : Gifts) {
    gift->GetNode()->ignoresTouches = true;
    if (gift != Gifts[box]) Tween(gift).FadeTo(0, 0.2f).OwnedBy(opening);
  }
  co_await Tween(Gifts[box]).WorldMoveTo(kOpeningPlace, 0.4f).OwnedBy(opening);
  SoundExtension::PlayAudio(SoundType::SFX_magic_pop_open_02);
  Gifts[box]->Play(
      kAnimNames[box], opening, [this] { Tittle_Text->SetTerm("Common.Congratulations"); }, kBoxTrack);
  co_await Seconds(0.24f);
  DrawAndShowReward();
}

// Queued and the day marked as the reward appears, not when the box's animation ends: a player who collects at once
// would otherwise get nothing.
void DaliyGiftPanel::DrawAndShowReward() {
  const ItemData reward = recordItemRewardData.emplace(GetItemRewardData(Random::Shared().Value()));
  RewardManager::Instance().AddNeedGetReward(reward.type, reward.num);
  GameManager::PlayerData->RecordShowDaliyGiftByToday();
  giftDay = GameManager::PlayerData->DailyRewardsDay();

  const bool coins = reward.type == TotalItemData::Coin;
  Reward_Obj->SetSprite(coins ? "TotalItemAtlas[CoinPile3]" : VantorUtility::GetRewardSpriteAddress(reward.type));
  Reward_Text->SetText(std::to_string(reward.num));
  OpenChest_Effect->SetActive(true);
  RefreshBtn();

  Node& group = *Reward_CanvasGroup;
  group.SetActive(true);
  group.SetLocalPosition({0, -100});
  group.scale = Vec2(0);
  group.alpha = 0;
  Tween rise(&group);
  for (Motion motion :
       {rise.ScaleTo(0.8f, kRiseSeconds), rise.MoveYTo(200, kRiseSeconds), rise.FadeTo(1, kRiseSeconds)}) {
    motion.SetEase(Ease::InSine);
  }
}

void DaliyGiftPanel::RefreshBtn() {
  Collect_Btn->GetNode()->SetActive(recordItemRewardData.has_value());
  Double_Btn->GetNode()->SetActive(recordItemRewardData && !isWatchAds && GameManager::Ads->CheckRewardedAdIsLoaded());
}

void DaliyGiftPanel::OnDoubleClick() {
  if (collected) return;
  GameManager::Firebase->RecordMessageByEvent("Daily_Gift_Ad_Double");
  isWatchAds = GameManager::Ads->ShowRewardedAd(kAdTag);
  RefreshBtn();
}

void DaliyGiftPanel::OnRewardAdEarned() {
  // One doubling, however many results come.
  if (!recordItemRewardData || std::exchange(doubled, true)) return;
  isWatchAds = true;
  RefreshBtn();
  const auto [item, count] = *recordItemRewardData;
  RewardManager::Instance().AddNeedGetReward(item, count);
  const auto show = [this](float amount) { Reward_Text->SetText(std::to_string(std::lround(amount))); };
  Tween(opening).Value(static_cast<float>(count), static_cast<float>(2 * count), 0.5f, show);
}

void DaliyGiftPanel::Collect() {
  // The ad's result comes a few frames after the ad has closed.
  if ((isWatchAds && !doubled) || std::exchange(collected, true)) return;
  GameManager::Firebase->RecordMessageByEvent("Daily_Gift_Claim", {{"Day", giftDay}});
  RewardManager::Instance().ShowNeedGetRewards(RewardPanelType::None, true);
  Launch(opening, Leave());
}

// The gift fades out as its rewards fly, and the form hides once it has: hidden at once, the fade would never show.
Routine DaliyGiftPanel::Leave() {
  co_await Tween(Gift_Group).FadeTo(0, kLeaveSeconds).OwnedBy(opening);
  Hide();
}

void DaliyGiftPanel::OnEscapeBtnClicked() {
  if (recordItemRewardData) {
    Collect();
  } else if (!picked) {
    Hide();
  }
}

}  // namespace pellor
