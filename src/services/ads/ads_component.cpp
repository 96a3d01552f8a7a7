/*
 * Stands between the game and the ads manager: it forwards application and player signals to the
 * manager, and adds event records and daily counts to the ads that it shows. `Awake` creates the
 * manager, which the other methods use without a check, so it has to run before them. `Init`
 * starts a routine that waits for the remote values, while a level change goes through
 * `RequestAds` and can start the network sooner.
 */
#include "services/ads/ads_component.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "framework/events/event_component.h"
#include "framework/tasks/task_component.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "player/data/player_data_hooks.h"
#include "services/ads/ads_manager.h"
#include "services/core/firebase_component.h"

namespace pellor {
namespace {

constexpr float kRemoteValuesWait = 10;
constexpr float kClearStateDelay = 0.2f;
constexpr int kInterstitialsBeforeOffer = 5;
constexpr int kLastLevelWithoutBanner = 20;

}  // namespace

void AdsComponent::Awake() {
  KestrumComponent::Awake();
  adsManager = std::make_unique<AdsManager>();

  Application& application = Application::Instance();
  application.onFocus.Add(this, [this](bool focus) { OnApplicationFocus(focus); });
  application.onPause.Add(this, [](bool paused) { GameManager::IsOnApplicationPase = paused; });
  application.onQuit.Add(this, [this] { adsManager->OnApplicationQuit(); });
  PlayerDataHooks::Instance().onLevelChanging.Add(this, [this] { RequestAds(); });
  PlayerDataHooks::Instance().onRemoveAds.Add(this, [this] { SetIsRemovePopupAds(true); });
}

void AdsComponent::Update() { adsManager->Update(Time::Delta(), Time::UnscaledDelta()); }

void AdsComponent::Init() { StartRoutine(DelayInit()); }

Routine AdsComponent::DelayInit() {
  if (CheckInitComplete()) co_return;
  const double deadline = Time::Now() + kRemoteValuesWait;
  // The clock ends the wait when the fetch doesn't. The lambda may hold `deadline` by reference,
  // since the coroutine's frame keeps it alive across the suspension.
  co_await Until([&] { return GameManager::Firebase->IsFetchRemoteConfig() || Time::Now() >= deadline; });
  adsManager->Init();
}

void AdsComponent::RequestAds() {
  // A player who was below the first ad level at launch gets the network here on reaching it. Once
  // a network has been started, this call returns at once.
  adsManager->Init();
  adsManager->RequestAds();
}

bool AdsComponent::ShowRewardedAd(std::string_view rewardType) {
  if (!adsManager->ShowRewardedAd(rewardType)) return false;
  GameManager::Firebase->RecordMessageByEvent("Reward_Ads_Show");
  GameManager::Event->Fire(CommonEventType::RewardAdsShownEvent);
  return true;
}

bool AdsComponent::ShowInterstitialAd() {
  if (!CheckInterstitialAdIsLoaded() || !adsManager->ShowInterstitial()) return false;
  GameManager::Firebase->RecordMessageByEvent("Show_Interstitial");

  PlayerDataComponent& player = *GameManager::PlayerData;
  const int seenToday = player.WatchInterstitialAdTimeToday() + 1;
  player.SetWatchInterstitialAdTimeToday(seenToday);
  // Until the player has ever seen the offer, any interstitial makes it due; after that only the
  // fifth of the day does. With the panel seen on an earlier day, counts 4 and 6 set nothing and 5
  // sets the flag, unless the panel was already shown today.
  const bool offerIsDue = !player.LifeTimeEverShowedNoAdsPanel() || seenToday == kInterstitialsBeforeOffer;
  if (offerIsDue && !player.TodayEverShowedNoAdsPanel()) player.SetShowRemoveAdsMenuWhenBackToMap(true);
  return true;
}

bool AdsComponent::ShowNativeAd(std::string_view nativeType) {
  const int level = GameManager::PlayerData->NowLevel();
  if (level == 3 || level == 4 || !adsManager->ShowNative(nativeType)) return false;
  GameManager::Firebase->RecordMessageByEvent("Show_Native");
  return true;
}

bool AdsComponent::ShowBannerAd() const { return GameManager::PlayerData->NowLevel() > kLastLevelWithoutBanner; }

void AdsComponent::OnApplicationFocus(bool focus) {
  if (!focus) return;
  GameManager::Task->AddDelayTriggerTask(this, kClearStateDelay, [] {
    // The board clears the label itself, in place of opening its pause menu.
    if (!GameManager::UI->HasUIForm("PellorPanel")) GameManager::CurState.reset();
  });
}

}  // namespace pellor
