/*
 * Sets up the MyTarget units, whose profiles name no paidSource, so they do not listen for income.
 * The rewarded unit handles a showing that never ended and a close without a tag in its own way.
 * The banner has a fixed size, and works out its position and height from the screen instead of
 * asking the network.
 */
#include "services/ads/units/my_target_units.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "framework/events/event_component.h"
#include "platform/device/device.h"
#include "services/ads/ad_events.h"

namespace pellor {
namespace {

using enum LogLevel;

// In density-independent pixels, the unit in which Place positions the banner.
constexpr AdSize kBannerSize{320, 50};
constexpr float kLargestBannerShare = 0.15f;

// rewardNeedsAmount stays false, so any reward the network reports counts, whatever its amount.
constexpr AdUnitProfile kRewarded{
    .network = AdNetworkId::MyTarget,
    .format = AdFormat::Rewarded,
    .stateLabel = "ShowRewardAds_MyTarget",
    .expires = true,
    .invalidIds = {"MyTarget RewardAd adUnitId is invalid!", Error},
    .alreadyLoaded = {"MyTarget RewardAd adUnitId already load:{1}", Error},
    .noId = {"Mytarget RewardAd Can Load Id is Null! Id :{0}"},
    .startLoad = {"MyTarget RewardAd Start Load...:{0}"},
    .loaded = {"MyTarget RewardAd LoadCompleted..."},
    .failedToLoad = {"MyTarget RewardAd FailedToLoad...:{0}...Error:{1}"},
    .displayed = {"MyTarget RewardAd Displayed..."},
    .closed = {"MyTarget RewardAd Closed..."},
};

constexpr AdUnitProfile kInterstitial{
    .network = AdNetworkId::MyTarget,
    .format = AdFormat::Interstitial,
    .stateLabel = "ShowInterstitialAds_Mytarget",
    .expires = true,
    .invalidIds = {"MyTarget InterstitialAd adUnitId is invalid!", Error},
    .alreadyLoaded = {"MyTarget InterstitialAd adUnitId already load:{1}", Error},
    .noId = {"Mytarget InterstitialAd Can Load Id is Null! Id :{0}"},
    .startLoad = {"MyTarget InterstitialAd Start Load...:{0}"},
    .loaded = {"MyTarget InterstitialAd LoadCompleted..."},
    .failedToLoad = {"MyTarget InterstitialAd FailedToLoad...{0},Error:{1}"},
    .displayed = {"MyTarget InterstitialAd Displayed..."},
    .closed = {"MyTarget InterstitialAd Closed..."},
};

constexpr AdUnitProfile kBanner{
    .network = AdNetworkId::MyTarget,
    .format = AdFormat::Banner,
    .invalidIds = {"Mytarget BannerAd adUnitId is invalid", Error},
    .alreadyLoaded = {"Mytarget BannerAd is has load", Debug},
    .noId = {"Mytarget BannerAd Can Load Id is Null! Id :{0}"},
    .startLoad = {"Mytarget BannerAd Start Load...:{0}"},
    .loaded = {"Mytarget BannerAd Loaded..."},
    .failedToLoad = {"Mytarget BannerAd Failed To Load,Reason {0}...Error:{1}"},
};

}  // namespace

RewardAds_MyTarget::RewardAds_MyTarget() : RewardAdUnit(kRewarded) {}

bool RewardAds_MyTarget::Show(std::string_view tag) {
  if (!isShowing || !IsLoaded()) return RewardAdUnit::Show(tag);
  // The last showing never ended, so this network cannot be trusted to show another.
  GameManager::Event->Fire(RewardAdEarnedRewardEventArgs{true, std::string(tag)});
  // Also clears isShowing, so the next call takes the ordinary path again.
  Dispose();
  return true;
}

void RewardAds_MyTarget::Announce(Ending ending) {
  // A close without a tag fires no reward event and only records the outcome. Failed and expired
  // showings are announced even then.
  if (ending == Ending::Closed && userData.empty()) return RecordOutcome(ending);
  RewardAdUnit::Announce(ending);
}

InterstitialAds_MyTarget::InterstitialAds_MyTarget() : FullScreenAdUnit(kInterstitial) {}

void InterstitialAds_MyTarget::Announce(Ending ending) {
  if (ending == Ending::Closed) GameManager::Event->Fire(InterstitialAdCloseEventArgs{});
}

BannerAds_MyTarget::BannerAds_MyTarget() : BannerAdUnit(kBanner) {}

AdSize BannerAds_MyTarget::GetAdSize() { return kBannerSize; }

float BannerAds_MyTarget::GetHeightAllDP() const {
  const float pixels = Screen::PixelSize().y;
  try {
    // 2400 pixels at a density of 3 give 800.
    return pixels / Device::Instance().Density();
  } catch (const std::exception& error) {
    Log::Error("GetHeightAllDP Error:{0}", error.what());
    // When the density cannot be read, the dpi over the reference dpi serves as the same ratio.
    return pixels / (Device::Instance().Dpi() / kDensityIndependentDpi);
  }
}

void BannerAds_MyTarget::Place(BannerAd& banner) {
  // The position is the banner's top left corner: on a screen 800 high its top lies at 750, which
  // puts its lower edge on the screen's.
  banner.SetPosition({0, static_cast<int>(GetHeightAllDP()) - kBannerSize.height});
}

int BannerAds_MyTarget::MeasureHeight() const {
  const Vec2 screen = Screen::PixelSize();
  // The banner's proportions at full screen width, capped at a share of the height. At 1080 by
  // 2400 the width gives 168.75 against a cap of 360, so 168; turned sideways it gives 375 against
  // 162, so the cap wins.
  return static_cast<int>(std::min(screen.x * kBannerSize.height / kBannerSize.width, screen.y * kLargestBannerShare));
}

}  // namespace pellor
