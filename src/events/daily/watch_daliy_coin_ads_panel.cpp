/*
 * Pays coins for a watched ad within a daily limit. OnAdsClick checks the limit and the ad, counts
 * the view and shows the ad; the earned event with this popup's tag then hides the popup and
 * passes the coins to the reward manager. In between, awaitsResult blocks closing and further
 * taps.
 */
#include "events/daily/watch_daliy_coin_ads_panel.h"

#include "framework/constant.h"
#include "framework/events/event_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"
#include "services/core/firebase_component.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {

PELLOR_COMPONENT(WatchDaliyCoinAdsPanel);

namespace {

constexpr std::string_view kAdTag = "WatchDaliyCoinAdsPanel";
constexpr int kCoinsPerAd = 100;

}  // namespace

void WatchDaliyCoinAdsPanel::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(Ads_Btn, Choose_Btn, Close_Btn, Choose_Obj, WatchAdsCount_Text);
}

void WatchDaliyCoinAdsPanel::OnInit(const UserData& userData) {
  GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(opening, [this](const auto& result) {
    if (result.UserData == kAdTag) OnRewardAdEarned();
  });
  Ads_Btn->OnInit(opening, [this] { OnAdsClick(); });
  Choose_Btn->OnInit(opening, [this] { Choose_Obj->SetActive(isChoose = !isChoose); });
  Close_Btn->OnInit(opening, [this] { OnClose(); });
  // A paid ad hides the popup with this still set, so a reused popup would refuse both closing and
  // a new ad without the reset.
  awaitsResult = false;
  Choose_Obj->SetActive(isChoose);
  // The five here is only text; IsCanDaliyWatchAds decides when the day's ads are used up.
  WatchAdsCount_Text->SetText(fmt::format("{0}/5", GameManager::PlayerData->DaliyWatchAdsCountByToday()));
  PopupMenuForm::OnInit(userData);
}

void WatchDaliyCoinAdsPanel::OnClose() {
  if (!awaitsResult) Hide();
}

void WatchDaliyCoinAdsPanel::OnAdsClick() {
  PlayerDataComponent& player = *GameManager::PlayerData;
  // A coin of the day is spent only on an ad that can be shown, and never below none.
  if (awaitsResult || !player.IsCanDaliyWatchAds()) return;
  if (!GameManager::Ads->CheckRewardedAdIsLoaded()) return UIExtension::ShowWeakHint("Common.Ad is still loading");
  // The tick is saved only once an ad is about to be shown, so ticking and then closing records
  // nothing.
  if (isChoose) player.RecordIsShowWatchAdsPanel();
  player.RecordDaliyWatchAdsByToday();
  GameManager::Firebase->RecordMessageByEvent(Constant::AnalyticsEvent::Daliy_Ad_Coin_Click);
  // Stays false if the ad could not be shown, which leaves the popup free to close.
  awaitsResult = GameManager::Ads->ShowRewardedAd(kAdTag);
}

void WatchDaliyCoinAdsPanel::OnRewardAdEarned() {
  GameManager::Firebase->RecordMessageByEvent(Constant::AnalyticsEvent::Daliy_Ad_Coin_Sucess);
  // Hide rather than OnClose, which would refuse while awaitsResult is set.
  Hide();
  RewardManager::Instance().AddNeedGetReward(TotalItemData::Coin, kCoinsPerAd);
  RewardManager::Instance().ShowNeedGetRewards(RewardPanelType::DefaultRewardPanel);
}

}  // namespace pellor
