/*
 * Shows the turntable's reward panel and the panel for watching ads, the latter with three props
 * on offer.
 */
#include "drive/samples.h"
#include "drive/samples/rewards.h"
#include "events/daily/daliy_watch_ads_panel.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {

DRIVE_SAMPLE(TurntableRewardPanel) {
  SampleRewards(RewardPanelType::TurntableRewardPanel);
  // Gives the panel time to play in.
  driver.Wait(2.5f);
}

DRIVE_SAMPLE(DaliyWatchAdsPanel) {
  using enum TotalItemType;
  GameManager::UI->ShowUIForm<DaliyWatchAdsPanel>(std::vector{Prop_AddOneStep, Prop_Back, Prop_Absorb});
}

}  // namespace pellor
