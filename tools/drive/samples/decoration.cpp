#include "drive/samples.h"
#include "drive/samples/rewards.h"
#include "map/decoration/decoration_model.h"
#include "map/decoration/room/map_decoration_bg_panel.h"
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

DRIVE_SAMPLE(DecorationViewFinishedAreaPanel) {
  // The first room, restored and rewarded, seen again from the list of chapters.
  DecorationModel& model = DecorationModel::Instance();
  constexpr int kRoom = 1;
  for (int slot = 0; slot < model.GetTargetAreaMaxDecorationCount(kRoom); ++slot)
    model.SetDecorationType(kRoom, slot, 1);
  model.SetTargetAreaGetReward(kRoom, true);
  model.SetDecorationAreaID(kRoom + 1);
  const Ref<MapDecorationBGPanel> room = MapDecorationBGPanel::Find();
  if (!room) throw std::runtime_error("the room is on the home screen, which is not open");
  // The room on show was built before it was restored: build the next one, and then this one again.
  for (const int shown : {kRoom + 1, kRoom}) {
    model.SetTempDecoratingOperatingAreaID(shown);
    room->ShowOperatingArea();
    driver.RunUntil([&] { return !room || room->CheckInitComplete(); });
  }
  GameManager::UI->ShowUIForm("DecorationViewFinishedAreaPanel");
}

DRIVE_SAMPLE(DecorationChestRewardPanel) { SampleRewards(RewardPanelType::DecorationChestRewardPanel); }

}  // namespace pellor
