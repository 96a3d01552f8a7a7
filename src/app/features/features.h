#pragma once

#include "engine/core/action.h"
#include "engine/core/object.h"

/// What the game's flow asks of each feature. Each has a source file beside this one. `Install` runs once, at launch,
/// before any table is read: it adds the feature's components and fills in the hooks of earlier folders.
namespace pellor {

namespace RewardsFeature {
/// Drops every reward that is queued or showing.
void ReleaseAll();
/// Flies the pending rewards to their bars, without a panel.
void FlyPendingRewards(Owner owner, Action onComplete);
/// False when no icon is waiting to fly to an entrance. Otherwise the flights end their step.
bool StartEntranceFlights();
/// Whether rewards took the key: ignored it while they load, or collected the open panel.
bool TakeBackKey();
}  // namespace RewardsFeature

namespace ServicesFeature {
void Install();
void InitAds();
void RequestAds();
void InitNotifications();
void ScheduleNotifications();
}  // namespace ServicesFeature

namespace LeagueFeature {
/// The old leaderboard's, then the league's.
void CreateTaskManagers();
/// Brings the league's state up to date with the clock first.
bool CheckIsOpen();
/// The league's state is `None`, `Playing` or `Finished`.
bool IsNotStarted();
bool IsPlaying();
bool IsFinished();
/// Has the home screen's entrance queue the medals of the last win.
void FlyMedal();
}  // namespace LeagueFeature

namespace ObjectivesFeature {
void Install();
void Initialize();
/// Stores the objectives that the coming level can complete as the data node "NoCompleteObjectiveIds".
void RememberIncomplete();
/// False when there is no entrance. Otherwise the entrance ends the step.
bool ShowGuide();
}  // namespace ObjectivesFeature

namespace ClimbFeature {
void CreateTaskManager();
/// Whether it opened a popup, which then ends the step.
bool CheckActivityState();
/// While an event runs, has the home screen's entrance queue its flight.
void FlyReward();
}  // namespace ClimbFeature

namespace MapFeature {
void Install();
/// On the home screen, if that is open.
void ShowLevelBtnAnim();
}  // namespace MapFeature

}  // namespace pellor
