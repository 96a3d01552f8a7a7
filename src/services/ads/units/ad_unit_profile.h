#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "platform/ads/ad_network.h"

namespace pellor {

/// `{0}` is the unit's current id and `{1}` a detail, such as the network's error. An empty line is not logged.
struct AdLogLine {
  std::string_view format;
  LogLevel level = LogLevel::Info;
};

/// The plain facts in which one ad unit differs from the next.
struct AdUnitProfile {
  AdNetworkId network;
  AdFormat format;
  /// `GameManager::CurState` while the ad is in front.
  std::string_view stateLabel;
  /// Whether a loaded ad goes stale.
  bool expires = false;
  /// Whether a reward counts only with an amount above 0; otherwise any reward the network reports does.
  bool rewardNeedsAmount = false;
  /// The name under which its income is reported; empty when it is not.
  std::string_view paidSource;
  /// An event that sets the income beside the device's memory.
  std::string_view paidMemoryEvent;

  AdLogLine invalidIds, alreadyLoaded, noId, startLoad, loaded, failedToLoad;
  AdLogLine expired, displayed, closed, failedToShow, paid;
};

}  // namespace pellor
