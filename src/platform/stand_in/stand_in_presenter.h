#pragma once

#include <functional>
#include <string>

#include "platform/ads/ad_network.h"

namespace pellor {

struct TestAd {
  AdNetworkId network;
  AdFormat format;
  std::string unitId;
};

enum class StandInSheet { GoogleSignIn, FacebookSignIn, Review };

/// Draws what outside services would draw over the game. Without a presenter nothing is seen, and the player is taken
/// to watch every ad to its end and to accept every sheet.
class StandInPresenter {
 public:
  /// Null when there is none.
  static StandInPresenter* Current();
  /// For as long as `owner` lives.
  static void Use(Owner owner, StandInPresenter* presenter);

  /// Covers the game, taking all its input, and counts down `seconds` of real time. The close button calls `close` with
  /// whether the countdown had ended. The ad stays up until `HideFullScreenAd`.
  virtual void ShowFullScreenAd(const TestAd& ad, float seconds, std::function<void(bool watched)> close) = 0;
  virtual void HideFullScreenAd() = 0;
  /// At the bottom, or with its top this far below the top of the screen.
  virtual void ShowBanner(const TestAd& ad, int heightInPixels, std::optional<int> topInPixels) = 0;
  virtual void HideBanner() = 0;
  /// Answers once, at any time, and takes the sheet away itself.
  virtual void ShowSheet(StandInSheet sheet, std::function<void(bool accepted)> answer) = 0;

 protected:
  ~StandInPresenter() = default;
};

}  // namespace pellor
