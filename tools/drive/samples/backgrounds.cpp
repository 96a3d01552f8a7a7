#include "drive/samples.h"
#include "framework/ui/game_ui_component.h"
#include "map/backgrounds/buy_bg_panel.h"
#include "player/rewards/reward_manager.h"

namespace pellor {

DRIVE_SAMPLE(GetBGPanel) { GameManager::UI->ShowUIForm("GetBGPanel", 2); }
// Three stars short of an item, not as many as the bar already holds.
DRIVE_SAMPLE(EarnMoreStarPanel) { GameManager::UI->ShowUIForm("EarnMoreStarPanel", 3); }
DRIVE_SAMPLE(BuyBGPanel) { GameManager::UI->ShowUIForm<BuyBGPanel>(BuyBGPanel::Offer{5, 400, {}}); }

DRIVE_SAMPLE(GetBGOrTileItemPanel) {
  RewardManager& rewards = RewardManager::Instance();
  rewards.AddNeedGetReward(TotalItemData::FromInt(805), 1);
  rewards.ShowNeedGetRewards(RewardPanelType::DefaultRewardPanel, true);
  driver.Until("GetBGOrTileItemPanel");
  driver.Wait(2);
}

}  // namespace pellor
