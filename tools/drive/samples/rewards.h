#pragma once

#include "player/rewards/panels/reward_panel.h"

namespace pellor {

/// Shows coins and three props in a panel, for that panel's sample.
void SampleRewards(RewardPanelType panel);

}  // namespace pellor
