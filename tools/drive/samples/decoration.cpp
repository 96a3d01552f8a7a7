#include "drive/samples.h"
#include "drive/samples/rewards.h"
#include "map/story/story_panel.h"
#include "player/records/player_behavior_model.h"
#include "player/records/story_model.h"

namespace pellor {

DRIVE_SAMPLE(StoryPanel) { GameManager::UI->ShowUIForm<StoryPanel>(StoryKey{1, 0}); }

DRIVE_SAMPLE(DecorationOperationPanel) {
  StoryModel::Instance().RecordShowStoryData(1, 0);
  PlayerBehaviorModel::Instance().RecordHelpSecondGuide();
  GameManager::UI->ShowUIForm("DecorationOperationPanel");
}

DRIVE_SAMPLE(DecorationChestRewardPanel) { SampleRewards(RewardPanelType::DecorationChestRewardPanel); }

}  // namespace pellor
