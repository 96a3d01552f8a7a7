/*
 * Describes the three Yandex ad formats as constant tables of labels and log texts, and hands each
 * table to the base class that does the work. The rewarded and interstitial units add nothing
 * more. The banner also works out its own size, going from density-independent units to pixels and
 * from pixels to scene units.
 */
#include "services/ads/units/yandex_units.h"

#include <cmath>

#include "engine/scene/screen.h"
#include "platform/device/device.h"

namespace pellor {
namespace {

using enum LogLevel;

// Designated initialisers must follow the order in which the profile declares its fields, and a
// field left out keeps its default. The placeholders are positional, so a text may use {1} without
// {0}.
constexpr AdUnitProfile kRewarded{
    .network = AdNetworkId::Yandex,
    .format = AdFormat::Rewarded,
    .stateLabel = "ShowRewardAds_Yandex",
    .invalidIds = {"Yandex RewardedAd adUnitId is invalid", Error},
    .alreadyLoaded = {"Yandex RewardedAd adUnitId already load:{1}", Error},
    .noId = {"Yandex RewardedAd Can Load Id is Null! Id :"},
    .startLoad = {"Yandex RewardedAd Start Load...{0}"},
    .loaded = {"Yandex RewardedAd Loaded..."},
    .failedToLoad = {"Yandex RewardedAd Failed To Load,Reason {0}...Error:{1}"},
    .failedToShow = {"YandexRewardedAd Failed To Show,Reason ...{1}", Error},
};

constexpr AdUnitProfile kInterstitial{
    .network = AdNetworkId::Yandex,
    .format = AdFormat::Interstitial,
    .stateLabel = "ShowInterstitialAds_Yandex",
    .invalidIds = {"Yandex InterstitialAd adUnitId is invalid!", Error},
    .alreadyLoaded = {"Yandex InterstitialAd adUnitId already load:{1}", Error},
    .noId = {"Yandex InterstitialAd Can Load Id is Null! Id :", Debug},
    .startLoad = {"Yandex InterstitialAd Start Load...{0}", Debug},
    .loaded = {"Yandex InterstitialAd Loaded..."},
    .failedToLoad = {"Yandex InterstitialAd FailedToLoad...{0}...Error:{1}"},
    .closed = {"Yandex InterstitialAd Closed..."},
    .failedToShow = {"Yandex InterstitialAd Failed To Show...{1}", Error},
};

// No state label, closed text or failed-to-show text is set here, so those stay at the profile's
// defaults.
constexpr AdUnitProfile kBanner{
    .network = AdNetworkId::Yandex,
    .format = AdFormat::Banner,
    .invalidIds = {"Yandex BannerAd adUnitId is invalid", Error},
    .alreadyLoaded = {"Yandex BannerAd is has load", Debug},
    .noId = {"Yandex BannerAd Can Load Id is Null! Id :"},
    .startLoad = {"Yandex BannerAd Start Load...{0}"},
    .loaded = {"Yandex BannerAd Loaded..."},
    .failedToLoad = {"Yandex BannerAd Failed To Load,Reason {0}...Error:{1}"},
};

}  // namespace

RewardAds_Yandex::RewardAds_Yandex() : RewardAdUnit(kRewarded) {}

InterstitialAds_Yandex::InterstitialAds_Yandex() : FullScreenAdUnit(kInterstitial) {}

BannerAds_Yandex::BannerAds_Yandex() : BannerAdUnit(kBanner) {}

AdSize BannerAds_Yandex::GetAdSize() {
  // Pixels divided by density give dp, and the cast drops the fraction so that the width does not
  // exceed the safe area: 1080 pixels at density 2.75 give 392, not 393.
  return {static_cast<int>(Screen::SafeArea().Size().x / Device::Instance().Density()), BannerHeighDp};
}

int BannerAds_Yandex::GetBannerHeightPixel() const {
  // Rounds to the nearest pixel: at density 2.625 the 50 dp become 131.25, so 131.
  return static_cast<int>(std::lround(BannerHeighDp * Device::Instance().Density()));
}

int BannerAds_Yandex::MeasureHeight() const {
  // Converts the rounded pixel height to scene units and drops the fraction: 131 pixels at 1.5
  // pixels per unit give 87.
  return static_cast<int>(static_cast<float>(GetBannerHeightPixel()) / Screen::PixelsPerUnit());
}

}  // namespace pellor
