/*
 * Changes the climb's saved state and announces a new activity or streak, so that listeners such
 * as the entrance redraw.
 */
#include "events/climb/climb_beanstalk_model.h"

#include "framework/events/event_component.h"

namespace pellor {

namespace {

void Announce() { GameManager::Event->Fire(CommonEventType::ClimbBeanstalkInfoChanged); }

}  // namespace

void ClimbBeanstalkModel::Init(int inputActivityID, int inputPhaseID) {
  Data.currentActivityID = inputActivityID;
  Data.currentPhaseID = inputPhaseID;
  // Written directly rather than through the setters, so listeners hear once, after the whole
  // phase has been reset and saved.
  Data.currentWinStreak = Data.highestClaimRewardNum = Data.lastWinStreakNum = 0;
  Data.everShowedIntro = Data.needFlyReward = false;
  SaveToLocal();
  Announce();
}

void ClimbBeanstalkModel::SetCurrentActivityID(int value) {
  if (Change(Data.currentActivityID, value)) Announce();
}

void ClimbBeanstalkModel::SetCurrentWinStreak(int value) {
  if (Change(Data.currentWinStreak, value)) Announce();
}

}  // namespace pellor
