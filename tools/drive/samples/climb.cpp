/*
 * Shows the climb event's screens with the player part-way up. The shared state is set first, and
 * then a form is shown, the home panel is reopened or a level is lost, since each of these is to
 * display that state.
 */
#include "drive/samples.h"
#include "drive/samples/board.h"
#include "drive/samples/rewards.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"

namespace pellor {

namespace {

void StartMidClimb() {
  GameManager::PlayerData->SetNowLevel(60);
  // The level is set before the event starts, and the progress after it, so that starting does not
  // come on top of the values.
  Climb().OnInit();
  ClimbBeanstalkModel::Instance().SetHighestClaimRewardNum(2);
  Climb().SetCurrentWinStreak(3);
  Climb().SetLastWinStreakNum(3);
}

void ShowMidClimb(std::string_view form) {
  StartMidClimb();
  GameManager::UI->ShowUIForm(form);
}

}  // namespace

DRIVE_SAMPLE(ClimbBeanstalkMenu) { ShowMidClimb("ClimbBeanstalkMenu"); }
DRIVE_SAMPLE(ClimbBeanstalkEntrance) {
  StartMidClimb();
  ReopenHomePanel(driver);
}
DRIVE_SAMPLE(ClimbBeanstalkQuitConfirmMenu) { ShowMidClimb("ClimbBeanstalkQuitConfirmMenu"); }
/// The warning that leaving the lost level drops the climb's streak.
DRIVE_SAMPLE(climbBeanstalkLosePanel) {
  // The streak has to be there before the level is lost.
  StartMidClimb();
  DeclineContinueOffer(driver);
}
DRIVE_SAMPLE(ClimbBeanstalkChestRewardPanel) { SampleRewards(RewardPanelType::ClimbBeanstalkChestRewardPanel); }

}  // namespace pellor
