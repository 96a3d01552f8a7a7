#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "platform/outcome.h"

/// What every ad network offers. Events arrive on the main thread, never inside the call that caused them. An ad may be
/// destroyed at any time, also from one of its own events, and is then heard from no more.
namespace pellor {

enum class AdNetworkId { Admob, Yandex, MyTarget };
enum class AdFormat { Rewarded, Interstitial, Native, Banner };

/// What one impression paid.
struct AdValue {
  /// In millionths of the currency's unit.
  int64_t value = 0;
  std::string currencyCode;
  /// "Unknown", "Estimated", "PublisherProvided" or "Precise".
  std::string precision;
};

struct AdResponseInfo {
  std::string responseId;
  std::string mediationAdapterClassName;
};

/// In density-independent pixels.
struct AdSize {
  int width = 0;
  int height = 0;
};

/// In density-independent pixels.
struct AdPoint {
  int x = 0;
  int y = 0;
};

class Ad : public Object {
 public:
  /// Ends in `onLoaded` or `onFailedToLoad`, or never.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual AdResponseInfo GetResponseInfo() const = 0;

  Signal<> onLoaded;
  Signal<const std::string&> onFailedToLoad;
  Signal<const AdValue&> onPaid;
};

/// Shows once, and is no longer loaded from then on. While it is in front, the game is in the background.
class FullScreenAd : public Ad {
 public:
  Signal<> onDisplayed;
  /// With the amount, ahead of `onClosed`, when a rewarded ad was watched to its end.
  Signal<double> onRewarded;
  Signal<> onClosed;
  Signal<const std::string&> onFailedToShow;
};

/// Sits at the bottom of the screen until destroyed. The first network's appear as they load; the others wait for
/// `Show`. Loading again refreshes it.
class BannerAd : public Ad {
 public:
  virtual int GetHeightInPixels() const = 0;
  /// Stands its top left corner here, in density-independent pixels from the top left of the screen, in place of the
  /// bottom centre.
  virtual void SetPosition(AdPoint corner) = 0;
};

class AdNetwork {
 public:
  struct RequestConfiguration {
    bool childDirected = false;
    /// "G" for general audiences; empty when unspecified.
    std::string maxAdContentRating;
  };

  static AdNetwork& Instance(AdNetworkId id);

  virtual ~AdNetwork() = default;

  /// Loads need not wait for it.
  virtual void Initialize(Owner owner, OutcomeCallback done) = 0;
  virtual std::unique_ptr<FullScreenAd> CreateFullScreenAd(AdFormat format, std::string unitId) = 0;
  virtual std::unique_ptr<BannerAd> CreateBanner(std::string unitId, AdSize size) = 0;
  virtual AdSize GetAdaptiveBannerSize(int width) const = 0;

  RequestConfiguration requestConfiguration;
  bool applicationMuted = false;
  float applicationVolume = 1;
};

}  // namespace pellor
