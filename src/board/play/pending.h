/*
 * Answers ad requests with nothing: no rewarded ad ever counts as loaded, and both show calls have
 * no effect.
 */
#pragma once

#include <string>

namespace pellor::PendingAds {
struct RewardAdEarnedRewardEventArgs {
  bool EarnedReward;
  std::string UserData;
};
struct RewardAdLoadCompleteEventArgs {};
inline bool CheckRewardedAdIsLoaded() { return false; }
inline void ShowRewardedAd(std::string_view) {}
inline void ShowInterstitialAd() {}
}  // namespace pellor::PendingAds
