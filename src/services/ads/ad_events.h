#pragma once

#include <string>

/// What the ad units tell the game, through the event component.
namespace pellor {

/// A rewarded ad is over: closed, or failed to show. A feature pays when `UserData` is the tag that it passed to
/// `ShowRewardedAd`.
struct RewardAdEarnedRewardEventArgs {
  bool EarnedReward = false;
  std::string UserData;
};

/// A rewarded ad is ready to be shown.
struct RewardAdLoadCompleteEventArgs {};

struct InterstitialAdCloseEventArgs {
  bool ShowSuccess = false;
};

struct NativeAdCloseEventArgs {
  std::string UserData;
};

}  // namespace pellor
