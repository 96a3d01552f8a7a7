#pragma once

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"

namespace pellor {

/// Starts install attribution with the key and id from the settings, and reports shown ads to it.
class AppsFlyerComponent final : public KestrumComponent {
 public:
  void Init();
  void SendShowSuccessInterstitialEvent();
  void SendShowFailInterstitialEvent();
  void SendShowRewardedAdsEvent();
};

}  // namespace pellor
