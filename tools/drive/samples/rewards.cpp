/*
 * Queues sample rewards and shows them in a chosen panel, and builds the prompt boxes and the
 * holiday pack's entrance. Other features' samples share `SampleRewards`, which differs between
 * them just in the panel type. The prompt boxes are widgets, so they are built from their layouts
 * and not shown as forms.
 */
#include "drive/samples/rewards.h"

#include "drive/samples.h"
#include "engine/layout/layouts.h"
#include "framework/ui/game_ui_component.h"
#include "platform/time/clock.h"
#include "player/data/player_data_component.h"
#include "player/rewards/panels/task_reward_prompt_box.h"
#include "player/rewards/reward_manager.h"
#include "player/slots/item_prompt_box.h"

namespace pellor {
namespace {

const std::vector<ItemData> kRewards = {{TotalItemData::Coin, 500},
                                        {TotalItemData::Prop_Back, 2},
                                        {TotalItemData::Prop_ChangePos, 2},
                                        {TotalItemData::Prop_Absorb, 1}};

template <class Widget>
Widget& Build() {
  // The layout is looked up by the class's own name, so the two must match.
  return *Ref(Ref(Layouts::Instantiate(TypeName<Widget>(), nullptr))->template GetComponent<Widget>());
}

}  // namespace

void SampleRewards(RewardPanelType panel) {
  RewardManager& rewards = RewardManager::Instance();
  // Released before the queue is filled; doing it afterwards would come between the items and
  // their showing.
  rewards.OnRelease();
  for (const ItemData& item : kRewards) rewards.AddNeedGetReward(item.type, item.num);
  rewards.ShowNeedGetRewards(panel);
}

DRIVE_SAMPLE(RewardPanel) { SampleRewards(RewardPanelType::DefaultRewardPanel); }
// Both names open the same panel type, but `ShowSample` waits for the name it was given.
DRIVE_SAMPLE(DefaultRewardPanel) { Sample_RewardPanel(driver); }
DRIVE_SAMPLE(ChestRewardPanel) { SampleRewards(RewardPanelType::ChestRewardPanel); }
DRIVE_SAMPLE(RoyalChestRewardPanel) { SampleRewards(RewardPanelType::RoyalChestRewardPanel); }
DRIVE_SAMPLE(NewPlayerPackageRewardPanel) { SampleRewards(RewardPanelType::NewPlayerPackageRewardPanel); }

// The bars live inside the screens that carry them, as the home screen's top bar does: one on its own floats over the
// level button.
DRIVE_SAMPLE(CoinBarManager) {}
// An empty sample still counts: it keeps `ShowSample` from building the layout, which then just
// waits for the bar to be visible.
DRIVE_SAMPLE(StarBarManager) {}

DRIVE_SAMPLE(ItemPromptBox) {
  ItemPromptBox& box = Build<ItemPromptBox>();
  box.Init(kRewards);
  box.ShowPromptBox(PromptBoxShowDirection::Up, Vec2(0));
}

DRIVE_SAMPLE(TaskRewardPromptBox) {
  TaskRewardPromptBox& box = Build<TaskRewardPromptBox>();
  box.OnInit(false);
  box.OnShow(Vec2(0));
}

DRIVE_SAMPLE(Christmas2023PackEntrance) {
  // The date must be set before the home panel reopens, as the entrances read their state then.
  Clock::Instance().Set({2023, 12, 15, 12, 0, 0, DateTimeKind::Local});
  GameManager::PlayerData->SetNowLevel(30);
  ReopenHomePanel(driver);
}

}  // namespace pellor
