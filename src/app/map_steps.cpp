/*
 * Builds the queue of popups and animations that plays when the player arrives on the map. Each
 * step pairs a process type and a priority with a start function, and `Register` hands them to the
 * process component. A start function that returns false has its step ended at once, while true is
 * a promise that something will later call `EndProcess` with the same type. Conditions are tested
 * when a step starts, not when it is registered, so an earlier step can change what a later one
 * finds.
 */
#include "app/map_steps.h"

#include "app/features/features.h"
#include "engine/core/log.h"
#include "framework/constant.h"
#include "framework/data/data_node_component.h"
#include "framework/flow/process_component.h"
#include "framework/ui/game_ui_component.h"
#include "platform/device/device.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"

namespace pellor::MapSteps {
namespace {

using enum ProcessType;

struct Step {
  // Has to be the type that the start function's own callbacks end, or the queue would wait for a
  // step that nothing closes.
  ProcessType type;
  int priority;
  /// False when it has nothing to show. Otherwise whatever it opened ends the step.
  bool (*start)();
  bool locked = false;
};

bool Online() { return Device::Instance().IsNetworkReachable(); }

// The type is captured by value, so a popup or an animation can keep the action and call it long
// after this function has returned.
Action Ending(ProcessType type) {
  return [type] { GameManager::Process->EndProcess(type); };
}

// Returns whether the form was requested, not whether it appeared. If loading fails later,
// `onFailed` runs and the step is ended here. If it succeeds, the step stays open until the form
// itself, or something set up in `onShown`, ends it.
bool Open(ProcessType type, std::string_view form, std::function<void(UIForm&)> onShown = {}, Action onFailed = {}) {
  // The request would be dropped without a word.
  if (GameManager::UI->IsLoadingUIForm(form)) return false;
  GameManager::UI->ShowUIForm(form, GameManager::Process, std::move(onShown), [=] {
    Invoke(onFailed);
    GameManager::Process->EndProcess(type);
  });
  return true;
}

/// The step ends with the popup, however that is closed.
bool OpenUntilReleased(ProcessType type, std::string_view form) {
  return Open(type, form, [type](UIForm& popup) { popup.SetHideAction(GameManager::Process, Ending(type)); });
}

bool FlyLevelReward() {
  RewardsFeature::FlyPendingRewards(GameManager::Process, Ending(ShowGameToMapReward));
  return true;
}

// Medals and climb flights are queued first, because the last call starts only what is waiting by
// then and returns false when that is nothing. Offline, the league's part is left out but the
// climb's is not.
bool FlyToEntrances() {
  if (Online()) {
    // Called for its effect alone: it updates the state that the next line reads.
    LeagueFeature::CheckIsOpen();
    if (LeagueFeature::IsPlaying() || LeagueFeature::IsNotStarted()) LeagueFeature::FlyMedal();
  }
  ClimbFeature::FlyReward();
  return RewardsFeature::StartEntranceFlights();
}

// A failure in the event counts as nothing to show, so this step ends and the rest of the queue
// goes on.
bool CheckClimb() {
  try {
    return ClimbFeature::CheckActivityState();
  } catch (const std::exception& failure) {
    // An exception here carries no stack trace, so the message stands alone.
    Log::Error("CheckClimbBeanstalk Exception {0}", failure.what());
    return false;
  }
}

bool AskLeagueName() {
  const bool playing = LeagueFeature::CheckIsOpen() && LeagueFeature::IsPlaying();
  if (!playing || GameManager::PlayerData->RecordSetPlayerName() || !Online()) return false;
  // Recorded before the popup is requested, so it counts even if the popup then fails to load.
  GameManager::Firebase->RecordMessageByEvent(Constant::AnalyticsEvent::PersonRank_NamingGuide);
  return OpenUntilReleased(ShowPersonRankChangeName, "PersonRankMenu");
}

// Nothing is set to run when the menu hides, so once shown, the menu has to end this step itself.
bool ShowLeagueResult() {
  return LeagueFeature::CheckIsOpen() && LeagueFeature::IsFinished() && Online() &&
         Open(PersonRankFinish, "PersonRankFinishedMenu");
}

bool WelcomeToLeague() {
  LeagueFeature::CheckIsOpen();
  const bool unlocked = GameManager::PlayerData->NowLevel() >= Constant::GameConfig::UnlockPersonRankGameLevel;
  if (!LeagueFeature::IsNotStarted() || !unlocked || !Online()) return false;
  GameManager::Firebase->RecordMessageByEvent(Constant::AnalyticsEvent::PersonRank_Start);
  return OpenUntilReleased(PersonRankStart, "PersonRankWelcomeMenu");
}

bool OfferAreaReward() {
  PlayerDataComponent& player = *GameManager::PlayerData;
  const int area = player.DecorationAreaID();
  if (!player.CheckTargetAreaIsComplete(area) || player.GetTargetAreaGetReward(area)) return false;
  // The sequence is already under way, so the popup is not opened a second time, and true leaves
  // the step open.
  if (player.InAreaCompleteAnim()) return true;
  // Set before the request and taken back by the failure action, so a popup that fails to load can
  // be offered again on a later arrival.
  player.SetInAreaCompleteAnim(true);
  // The step is locked, yet its popup and chest wait for taps: the mask is lifted once the popup is up, or the
  // map would be stuck under it.
  return Open(
      CheckDecorationAreaCompleteReward, "DecorationAreaCompleteMenu",
      [](UIForm&) { GameManager::UI->HideUIForm("GlobalMaskPanel"); },
      [] { GameManager::PlayerData->SetInAreaCompleteAnim(false); });
}

bool OfferRemoveAds() {
  if (GameManager::PlayerData->IsRemoveAds() || !GameManager::PlayerData->ShowRemoveAdsMenuWhenBackToMap())
    return false;
  // The flags change only once the popup is up. A failed load therefore does not count as shown
  // today, and the wish to show it stays set for the next return.
  return Open(ShowRemoveAdsMenuWhenBackToMap, "RemovePopupAdsMenu", [](UIForm& popup) {
    PlayerDataComponent& player = *GameManager::PlayerData;
    player.SetTodayEverShowedNoAdsPanel(true);
    player.SetLifeTimeEverShowedNoAdsPanel(true);
    player.SetShowRemoveAdsMenuWhenBackToMap(false);
    popup.SetHideCompleteAction(GameManager::Process, Ending(ShowRemoveAdsMenuWhenBackToMap));
  });
}

bool AskForRating() {
  PlayerDataComponent& player = *GameManager::PlayerData;
  const int level = player.NowLevel();
  // One of the three occasions is enough, but the level must also have reached the remote minimum.
  // If that were 10, a player at level 9 would not be asked, whatever the occasion.
  const bool due = player.IsShowRateByLevel(level) || player.IsShowRateByWinCount() || player.IsShowRateByUnlockBG();
  return due &&
         level >= GameManager::Firebase->GetInt(Constant::RemoteConfig::ShowRateLevel, RemoteDefault::ShowRateLevel) &&
         OpenUntilReleased(ShowRate, "EvaluationMenu");
}

bool OfferDailyGift() {
  PlayerDataComponent& player = *GameManager::PlayerData;
  const int from = GameManager::Firebase->GetInt(Constant::RemoteConfig::Show_DayliyGift_Level,
                                                 RemoteDefault::Show_DayliyGift_Level);
  if (player.NowLevel() < from) return false;
  // When `IsLockDaliyGift` is false, the gift is due each time this step runs. When it is true,
  // this must be the day's first return to the map and today's gift must still be due to show.
  const bool due = !player.IsLockDaliyGift() || (player.IsFirstGameToMapByDay() && player.IsShowDaliyGiftByToday());
  return due && OpenUntilReleased(ShowDaliyGift, "DaliyGiftPanel");
}

bool AnimateLevelButton() {
  const int level = GameManager::PlayerData->NowLevel();
  // The data node holds the level noted on the way into the last game, so a difference means the
  // player has moved on: 7 noted and 8 now plays the animation. With nothing noted, the current
  // level is the fallback and counts as no change. The step ends at once either way, without
  // waiting for the animation.
  if (GameManager::DataNode->GetData("NowLevel", level) != level) MapFeature::ShowLevelBtnAnim();
  return false;
}

constexpr Step kLevelReward{ShowGameToMapReward, 100, FlyLevelReward, true};
constexpr Step kEntranceFlights{EntranceFlyObjects, 99, FlyToEntrances, true};
constexpr Step kClimb{CheckClimbBeanstalk, 23, CheckClimb, true};
constexpr Step kLeagueName{ShowPersonRankChangeName, 21, AskLeagueName};
constexpr Step kLeagueResult{PersonRankFinish, 20, ShowLeagueResult};
constexpr Step kRemoveAds{ShowRemoveAdsMenuWhenBackToMap, 11, OfferRemoveAds};
constexpr Step kRating{ShowRate, 10, AskForRating};
constexpr Step kDailyGift{ShowDaliyGift, 5, OfferDailyGift};
constexpr Step kAreaReward{CheckDecorationAreaCompleteReward, 5, OfferAreaReward, true};
constexpr Step kObjectiveGuide{ShowObjectiveGuide, 2, ObjectivesFeature::ShowGuide};
constexpr Step kLeagueWelcome{PersonRankStart, 2, WelcomeToLeague};
constexpr Step kLevelButton{MapLevelBtnUpdateAnim, 1, AnimateLevelButton};

void Register(std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    // The step is copied, because the queue calls this after the list that `steps` refers to is
    // gone.
    const auto start = [step] {
      if (!step.start()) GameManager::Process->EndProcess(step.type);
    };
    GameManager::Process->Register(GameManager::Process, step.type, step.priority, start, {},
                                   [step] { return step.locked; });
  }
}

}  // namespace

// The area reward is offered only on this arrival. The level's rewards, the ads offer, the rating,
// the daily gift, the objective guide and the level button belong only to the return from a level.
void RegisterFirstArrival() {
  Register({kEntranceFlights, kClimb, kLeagueName, kLeagueResult, kAreaReward, kLeagueWelcome});
}

void RegisterReturnFromLevel() {
  Register({kLevelReward, kEntranceFlights, kClimb, kLeagueName, kLeagueResult, kRemoveAds, kRating, kDailyGift,
            kObjectiveGuide, kLeagueWelcome, kLevelButton});
}

void ShowLeaderBoardAnim() { OpenUntilReleased(LeaderBoardShowAnim, "LeaderBoardMenuManager"); }
void ShowLeaderBoardEnd() { OpenUntilReleased(LeaderBoardEnd, "LeaderBoardPopupMenu"); }
void RefreshTaskBar() { Open(ProcessType::RefreshTaskBar, "MapTaskBarManager"); }

}  // namespace pellor::MapSteps
