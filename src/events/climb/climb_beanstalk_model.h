#pragma once

#include <vector>

#include "player/data/base_model.h"

namespace pellor {

struct ClimbBeanstalkData {
  /// Above 0 while the event runs for the player.
  int currentActivityID = 0;
  int currentPhaseID = 0;
  int currentWinStreak = 0;
  /// The node of the last chest claimed in this phase.
  int highestClaimRewardNum = 0;
  bool everShowedFirstTimeIntro = false;
  /// In this phase.
  bool everShowedIntro = false;
  DateTime endTime;
  /// Where the screen last showed the portrait.
  int lastWinStreakNum = 0;
  /// A win waits to be flown to the entrance.
  bool needFlyReward = false;
  std::vector<int> finishedActivityIDList;

  SAVED_MEMBERS(currentActivityID, currentPhaseID, currentWinStreak, highestClaimRewardNum, everShowedFirstTimeIntro,
                everShowedIntro, endTime, lastWinStreakNum, needFlyReward, finishedActivityIDList)
};

/// The player's climb. A change of the activity or the streak fires `ClimbBeanstalkInfoChanged`.
class ClimbBeanstalkModel final : public BaseModel<ClimbBeanstalkModel, ClimbBeanstalkData> {
 public:
  /// Starts a phase from the ground.
  void Init(int inputActivityID, int inputPhaseID);

  void SetCurrentActivityID(int value);
  void SetCurrentWinStreak(int value);
  void SetCurrentPhaseID(int value) { Store(Data.currentPhaseID, value); }
  void SetHighestClaimRewardNum(int value) { Store(Data.highestClaimRewardNum, value); }
  void SetLastWinStreakNum(int value) { Store(Data.lastWinStreakNum, value); }
  void SetNeedFlyReward(bool value) { Store(Data.needFlyReward, value); }
  void SetEverShowedFirstTimeIntro(bool value) { Store(Data.everShowedFirstTimeIntro, value); }
  void SetEverShowedIntro(bool value) { Store(Data.everShowedIntro, value); }
  void SetEndTime(DateTime value) { Store(Data.endTime, value); }
};

}  // namespace pellor
