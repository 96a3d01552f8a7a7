#include "drive/samples.h"
#include "framework/ui/game_ui_component.h"
#include "player/rewards/reward_manager.h"

namespace pellor {

DRIVE_SAMPLE(GetBGPanel) { GameManager::UI->ShowUIForm("GetBGPanel", 2); }
DRIVE_SAMPLE(EarnMoreStarPanel) { GameManager::UI->ShowUIForm("EarnMoreStarPanel", 2); }

DRIVE_SAMPLE(GetBGOrTileItemPanel) {
  RewardManager& rewards = RewardManager::Instance();
  rewards.AddNeedGetReward(TotalItemData::FromInt(805), 1);
  rewards.ShowNeedGetRewards(GameManager::UI, RewardPanelType::DefaultRewardPanel, true);
  driver.Until("GetBGOrTileItemPanel");
  driver.Wait(2);
}

}  // namespace pellor
