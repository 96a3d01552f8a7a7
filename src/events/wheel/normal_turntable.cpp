#include "events/wheel/normal_turntable.h"

#include "engine/animation/particles.h"
#include "engine/core/log.h"
#include "events/wheel/wheel_state.h"
#include "framework/constant.h"
#include "framework/data/data_node_component.h"
#include "framework/data/data_table_component.h"
#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"
#include "services/core/firebase_component.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {

PELLOR_COMPONENT(NormalTurntable);

namespace {

constexpr std::string_view kAdTag = "TurntableReward";
constexpr char kNoMoreChances[] = "Turntable.No more chances today";
constexpr double kCooldownMinutes = 5;
constexpr float kButtonOffset = 265;

const DTNormalTurntable& Table() { return *GameManager::DataTable->GetDataTable<DTNormalTurntable>(); }

bool HasCoinSpinsLeft() {
  return GameManager::PlayerData->NormalTurntableCoinSpinTime() < Constant::GameConfig::CoinSpinLimitTime;
}

bool IsCoolingDown() { return DateTime::Now() <= GameManager::PlayerData->TurntableNextAdsSpinReadyTime(); }

/// A shop that is open or on its way would stand over the spin, and a package bought there would take the spin's prize
/// into its own panel.
bool IsShopUp() {
  return GameManager::UI->IsLoadingUIForm("ShopMenuManager") || GameManager::UI->HasUIForm("ShopMenuManager");
}

const TurntableReward* Draw() {
  PlayerDataComponent& player = *GameManager::PlayerData;
  WheelGuarantee guarantee{player.TurntableCoinSpinGuaranteeLevel(), player.TurntableCoinSpinCumulativeNumber()};
  const TurntableReward* row = GetRandomTurntableReward(Table(), guarantee, Random::Shared());
  player.SetTurntableCoinSpinGuaranteeLevel(guarantee.level);
  player.SetTurntableCoinSpinCumulativeNumber(guarantee.spins);
  return row;
}

}  // namespace

void NormalTurntable::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(wheel, face, flyTargetEffect, usedUpPanel, coinBar, coinSpinButton, adsSpinButton, FreeByDaliy_Btn, closeButton,
       loadingLabel, timer);
  bind("coinBar/addButton", addCoinsButton);
  bind("coinSpinButton/Label", priceText);
  bind("adsSpinButton/Face", adsButtonImage);
  bind("adsSpinButton/Icon", adsIcon);
  bind("adsSpinButton/Label", adsLabel);
}

void NormalTurntable::OnInit(const UserData& userData) {
  isBusy = false;
  SetButtonsInteractable(true);
  PopupMenuForm::OnInit(userData);

  EventComponent& events = *GameManager::Event;
  events.Subscribe<RewardAdLoadCompleteEventArgs>(opening, [this](const auto&) { RefreshLayout(); });
  events.Subscribe(opening, CommonEventType::RewardAdsShownEvent, [this] { RefreshLayout(); });
  events.Subscribe<RewardAdEarnedRewardEventArgs>(opening, [this](const auto& result) {
    if (result.UserData == kAdTag) OnRewardAdEarned();
  });
  RewardManager::Instance().RegisterItemFlyReceiver(opening, this);
  coinSpinButton->OnInit(opening, [this] { OnCoinSpinButtonClick(); });
  adsSpinButton->OnInit(opening, [this] { OnAdsSpinButtonClick(); });
  FreeByDaliy_Btn->OnInit(opening, [this] { OnFreeSpinButtonClick(); });
  // One way out, the close button in the corner: an OK beside the spin buttons would do the same and draw the eye
  // away from the spin.
  closeButton->OnInit(opening, [this] { OnClose(); });

  face->SetUp(Table());
  StartCooldown();
}

void NormalTurntable::OnRelease() {
  face->Stop();
  timer->OnReset();
  if (isBusy) EndSpin();
  PopupMenuForm::OnRelease();
}

void NormalTurntable::OnShow(const UserData& userData) {
  if (!node->ActiveInHierarchy()) {
    Tween(wheel).Kill();
    wheel->scale = Vec2(0.4f);
    Tween(wheel).ScaleThrough({{1.05f, 0.15f}, {0.97f, 0.15f}, {1, 0.15f}});
  }
  PopupMenuForm::OnShow(userData);
}

void NormalTurntable::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  // The coin bar frees its shop button once a shop that it asked for has shown, and a return to the game frees every
  // button: a package bought mid-spin would be shown in place of the prize, whose own show then finds nothing left.
  if (isBusy) addCoinsButton->interactable = false;
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
  timer->OnUpdate(elapseSeconds, realElapseSeconds);
}

void NormalTurntable::OnPause() {
  SetButtonsInteractable(false);
  PopupMenuForm::OnPause();
}

void NormalTurntable::OnResume() {
  SetButtonsInteractable(true);
  PopupMenuForm::OnResume();
}

void NormalTurntable::OnClose() {
  // The buttons are off while an ad's result is on its way, which the back key must wait for too: closing then would
  // leave the ad's spin with no wheel to turn.
  if (!isBusy && closeButton->interactable) Hide();
}

void NormalTurntable::SetButtonsInteractable(bool interactable) {
  for (const Ref<DelayButton>& button : {coinSpinButton, adsSpinButton, closeButton, addCoinsButton})
    button->interactable = interactable;
}

void NormalTurntable::OnCoinSpinButtonClick() {
  if (isBusy || IsShopUp()) return;
  if (!HasCoinSpinsLeft()) return UIExtension::ShowWeakHint(kNoMoreChances);
  PlayerDataComponent& player = *GameManager::PlayerData;
  const int price = CoinSpinCost(player.NormalTurntableCoinSpinTime());
  if (player.CoinNum() < price) {
    coinSpinButton->interactable = false;
    const auto reenable = [this](auto&&...) { coinSpinButton->interactable = true; };
    return GameManager::UI->ShowUIForm("ShopMenuManager", this, reenable, reenable);
  }
  if (!ShowSpinAnim(true)) return;
  player.UseItem(TotalItemData::Coin, price);
  GameManager::Firebase->RecordMessageByEvent("Spin_Play_ByCoins_Normal", {{"CoinCost", price}});
  player.SetNormalTurntableCoinSpinTime(player.NormalTurntableCoinSpinTime() + 1);
}

void NormalTurntable::OnAdsSpinButtonClick() {
  if (isBusy) return;
  if (!HasAdSpinsLeft()) return UIExtension::ShowWeakHint(kNoMoreChances);
  if (IsCoolingDown() || !GameManager::Ads->CheckRewardedAdIsLoaded()) {
    return UIExtension::ShowWeakHintAt("Common.Ad is still loading...",
                                       adsSpinButton->GetNode()->WorldPosition() + Vec2(0, 0.2f));
  }
  OnPause();
  if (!GameManager::Ads->ShowRewardedAd(kAdTag)) OnResume();
}

void NormalTurntable::OnFreeSpinButtonClick() {
  if (isBusy || IsShopUp() || !ShowSpinAnim(false)) return;
  GameManager::PlayerData->SetIsFirstFreeTurnByDaliy(false);
  RefreshLayout();
}

void NormalTurntable::OnRewardAdEarned() {
  OnResume();
  if (isBusy) return;
  PlayerDataComponent& player = *GameManager::PlayerData;
  player.SetNormalTurntableAdsSpinTime(player.NormalTurntableAdsSpinTime() + 1);
  ShowSpinAnim(false);
  const DateTime ready = DateTime::Now().AddMinutes(kCooldownMinutes);
  if (HasAdSpinsLeft()) player.SetTurntableNextAdsSpinReadyTime(ready);
  player.SetTurntableShowWarningTime(ready);
  StartCooldown();
  GameManager::Event->Fire(TurntableAdsStateChangedEventArgs());
}

bool NormalTurntable::ShowSpinAnim(bool isCoinSpin) {
  const TurntableReward* row = Draw();
  GameManager::DataNode->SetData(kNormalTurntableRewardIsCoin, isCoinSpin);
  if (!isCoinSpin) GameManager::Firebase->RecordMessageByEvent("Spin_Play_ByAds");
  if (!row) {
    Log::Error("Spin Reward is null");
    return false;
  }
  Log::Info("Turntable Random Reward is {0}", row->Index);
  // Saved with the spin that paid for it, not after the seven seconds of turning: leaving meanwhile loses nothing.
  // Only now are the prizes saved and the music and the coin bar touched, so a failed draw leaves them as they were.
  for (const ItemData& prize : Table().turntableRewardData[row->Index - 1].Prizes()) {
    RewardManager::Instance().AddNeedGetReward(prize.type, prize.num);
  }
  isBusy = true;
  addCoinsButton->interactable = false;
  SoundExtension::StopMusic(1);
  Launch(opening, SpinAndHandOver(row->Index));
  GameManager::PlayerData->SetNormalTurntableDailySpinTime(GameManager::PlayerData->NormalTurntableDailySpinTime() + 1);
  GameManager::Event->Fire(TurntableAdsStateChangedEventArgs());
  return true;
}

Routine NormalTurntable::SpinAndHandOver(int segmentIndex) {
  co_await face->Spin(segmentIndex);
  coinBar->RefreshCoinText();
  RefreshLayout();
  RewardManager::Instance().ShowNeedGetRewards(
      opening, RewardPanelType::TurntableRewardPanel, false, [this] { EndSpin(); }, [this] { face->HideGlow(); });
}

void NormalTurntable::EndSpin() {
  isBusy = false;
  addCoinsButton->interactable = true;
  SoundExtension::PlayMusic(GameManager::PlayerData->BGMusicName());
}

void NormalTurntable::StartCooldown() {
  timer->OnReset();
  if (HasAdSpinsLeft() && IsCoolingDown()) {
    timer->StartCountdown(GameManager::PlayerData->TurntableNextAdsSpinReadyTime());
    timer->CountdownOver.Add(opening, [this] { RefreshLayout(); });
  }
  RefreshLayout();
}

void NormalTurntable::RefreshLayout() {
  const PlayerDataComponent& player = *GameManager::PlayerData;
  const bool free = player.IsFirstFreeTurnByDaliy();
  const bool ads = !free && HasAdSpinsLeft();
  const bool coins = HasCoinSpinsLeft();
  const auto place = [paired = coins && (free || ads)](const Ref<DelayButton>& button, bool shown, float x) {
    button->GetNode()->SetActive(shown);
    button->GetNode()->anchoredPosition.x = paired ? x : 0;
  };
  place(FreeByDaliy_Btn, free, -kButtonOffset);
  place(adsSpinButton, ads, -kButtonOffset);
  place(coinSpinButton, coins, kButtonOffset);
  // With every spin of the day used, a line says so where the buttons stood, rather than leaving a bare space.
  usedUpPanel->SetActive(!free && !ads && !coins);
  priceText->SetText(std::to_string(CoinSpinCost(player.NormalTurntableCoinSpinTime())));

  const bool ready = !timer->IsStart() && GameManager::Ads->CheckRewardedAdIsLoaded();
  timer->GetNode()->SetActive(timer->IsStart());
  loadingLabel->SetActive(!timer->IsStart() && !ready);
  adsLabel->SetActive(ready);
  adsIcon->SetActive(ready);
  adsButtonImage->material.shading = ready ? Shading::Plain : Shading::Grey;
}

Node* NormalTurntable::GetReceiverObject() const {
  return (GameManager::DataNode->GetData(kNormalTurntableRewardIsCoin, false) ? coinSpinButton : adsSpinButton)
      ->GetNode();
}

void NormalTurntable::OnFlyHit(const TotalItemData&) {
  Tween(GetReceiverObject()).PunchScale(kLandingPunch, kLandingPunchSeconds, 1);
}

void NormalTurntable::OnFlyEnd(const TotalItemData& type) {
  OnFlyHit(type);
  flyTargetEffect->SetWorldPosition(GetItemTargetPos(type));
  Particles::PlayAll(flyTargetEffect.Get());
}

}  // namespace pellor
