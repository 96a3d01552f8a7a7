/*
 * Sets up the AdMob units: a profile for each, and the few steps in which they differ from the
 * shared banner and full-screen classes. The full-screen ones choose which game event a finished
 * showing fires. The refreshing banner adds a cycle of its own: a successful load records the
 * frame, Update asks for a new ad once enough frames have passed, and the banner on screen stays
 * up meanwhile.
 */
#include "services/ads/units/admob_units.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/screen.h"
#include "framework/constant.h"
#include "framework/events/event_component.h"
#include "platform/device/device.h"
#include "services/ads/ad_events.h"
#include "services/core/firebase_component.h"

namespace pellor {
namespace {

using enum LogLevel;

// Both the default and the lower limit: a remote 300 becomes 600, while 1200 stays 1200.
constexpr int kFewestRefreshFrames = 600;

// As it expires, IsLoaded goes by the unit's own flag instead of asking the ad. A reward with an
// amount of 0 does not count.
constexpr AdUnitProfile kRewarded{
    .network = AdNetworkId::Admob,
    .format = AdFormat::Rewarded,
    .stateLabel = "ShowRewardAds_Admob",
    .expires = true,
    .rewardNeedsAmount = true,
    .paidSource = "RewardedAd",
    .paidMemoryEvent = Constant::AnalyticsEvent::Rewarded_Ads_Paid,
    .invalidIds = {"Admob RewardedAd adUnitId is invalid", Error},
    .alreadyLoaded = {"Admob RewardedAd adUnitId already load:{1}", Error},
    .noId = {"Admob RewardedAd Can Load Id is Null! Id :{0}"},
    .startLoad = {"Admob RewardedAd Start Load...{0}"},
    .loaded = {"RewardedAd Loaded...:{0}"},
    .failedToLoad = {"RewardedAd Failed To Load,Reason {0}...Error:{1}", Debug},
    .expired = {"Admob RewardedAd adUnitId is expired!"},
    .failedToShow = {"{0} RewardedAd Failed To Show,Reason ...{1}", Error},
    .paid = {"HandleRewardedAdPaidEvent:{1}", Debug},
};

constexpr AdUnitProfile kInterstitial{
    .network = AdNetworkId::Admob,
    .format = AdFormat::Interstitial,
    .stateLabel = "ShowInterstitialAds_Admob",
    .expires = true,
    .paidSource = "InterstitialAd",
    .paidMemoryEvent = Constant::AnalyticsEvent::Interstitial_Ads_Paid,
    .invalidIds = {"Admob InterstitialAd adUnitId is invalid!", Error},
    .alreadyLoaded = {"Admob InterstitialAd adUnitId already load:{1}", Error},
    .noId = {"Admob InterstitialAd Can Load Id is Null! Id :{0}", Debug},
    .startLoad = {"Admob InterstitialAd Start Load...{0}", Debug},
    .loaded = {"Admob InterstitialAd Loaded...:{0}"},
    .failedToLoad = {"Admob InterstitialAd FailedToLoad...{0}...Error:{1}", Debug},
    .closed = {"Admob InterstitialAd Closed..."},
    .failedToShow = {"Admob InterstitialAd Failed To Show...{1}", Error},
    .paid = {"HandleInterstitialPaidEvent:{1}", Debug},
};

// Has a paidSource but no paidMemoryEvent, so OnPaid reports the income and stops there.
constexpr AdUnitProfile kBanner{
    .network = AdNetworkId::Admob,
    .format = AdFormat::Banner,
    .paidSource = "BannerAd",
    .invalidIds = {"Admob BannerAd adUnitId is invalid", Error},
    .alreadyLoaded = {"Admob BannerAd is has load", Debug},
    .noId = {"Admob BannerAd Can Load Id is Null! Id :{0}"},
    .startLoad = {"Admob BannerAd Start Load...{0}"},
    .loaded = {"Admob BannerAd Loaded...:{0}"},
    .failedToLoad = {"Admob BannerAd Failed To Load,Reason {0}...Error:{1}"},
    .paid = {"HandleBannerAdPaidEvent:{1}", Debug},
};

// Differs from kBanner in its log lines alone. Emptying `paid` silences the line; the income is
// still reported, because paidSource is copied along.
constexpr AdUnitProfile kRefreshingBanner = [] {
  AdUnitProfile profile = kBanner;
  profile.startLoad.level = Debug;
  profile.loaded = {"Admob BannerAd Loaded Success!"};
  profile.paid = {};
  return profile;
}();

// Without a paidSource the unit does not listen for income, and without expiry IsLoaded asks the
// ad itself. Its format also sends its events through the unit's queue in Post.
constexpr AdUnitProfile kNative{
    .network = AdNetworkId::Admob,
    .format = AdFormat::Native,
    .stateLabel = "ShowNativeAds_Admob",
    .invalidIds = {"Admob nativeAd adUnitId is invalid!", Error},
    .alreadyLoaded = {"Admob nativeAd adUnitId already load:{1}", Error},
    .noId = {"Admob nativeAd Can Load Id is Null! Id :"},
    .startLoad = {"Admob nativeAd Start Load...{0}"},
    .loaded = {"Admob nativeAd Loaded..."},
    .failedToLoad = {"Admob nativeAd FailedToLoad..."},
    .closed = {"Admob NativeAd Closed..."},
    .failedToShow = {"Admob nativeAd Failed To Show...{1}", Error},
};

}  // namespace

// The base keeps a reference to the profile, so a profile must outlive its unit; these constants
// last for the whole run.
RewardAds_Admob::RewardAds_Admob() : RewardAdUnit(kRewarded) {}

InterstitialAds_AdMob::InterstitialAds_AdMob() : FullScreenAdUnit(kInterstitial) {}

void InterstitialAds_AdMob::StartLoad(const std::string& id) {
  FullScreenAdUnit::StartLoad(id);
  // Sets the flag as soon as the network answers, ahead of the posted OnLoaded, which comes in a
  // later frame. It has to follow the base call, which creates the ad.
  ad->onLoaded.Add(this, [this] { IsLoad = true; });
}

void InterstitialAds_AdMob::Announce(Ending ending) {
  // A failed or expired showing fires no event here, though Finish still drops the ad and queues a
  // reload.
  if (ending == Ending::Closed) GameManager::Event->Fire(InterstitialAdCloseEventArgs{});
}

BannerAds_Admob::BannerAds_Admob() : BannerAdUnit(kBanner) {}

AdSize BannerAds_Admob::GetAdSize() {
  // The width is wanted in density-independent pixels: 1080 pixels at a density of 3 give 360.
  return Network().GetAdaptiveBannerSize(static_cast<int>(Screen::PixelSize().x / Device::Instance().Density()));
}

RefreshBannerAds_Admob::RefreshBannerAds_Admob() : BannerAds_Admob(kRefreshingBanner) {}

int RefreshBannerAds_Admob::RefreshFrameCount() {
  // -1 means not yet read. The remote value is read once and then kept.
  if (refreshFrameCount < 0) {
    const int asked =
        GameManager::Firebase->GetInt(Constant::RemoteConfig::Refresh_Banner_FrameCount, kFewestRefreshFrames);
    refreshFrameCount = std::max(kFewestRefreshFrames, asked);
  }
  return refreshFrameCount;
}

void RefreshBannerAds_Admob::Update(float elapseSeconds, float realElapseSeconds) {
  BannerAds_Admob::Update(elapseSeconds, realElapseSeconds);
  // 0 means that no loaded ad is waiting for its refresh. An ad loaded at frame 1000 with a limit
  // of 600 is replaced from frame 1601 on.
  if (recordShowFrameCount <= 0 || Time::FrameCount() - recordShowFrameCount <= RefreshFrameCount()) return;
  // Must come before LoadAd, whose countdown it would otherwise wipe. Resetting the frame also
  // keeps the next Update from asking again while the load is pending.
  Clear();
  LoadAd(nullptr);
}

void RefreshBannerAds_Admob::Dispose() {
  DropBanner();
  Clear();
}

void RefreshBannerAds_Admob::Clear() {
  recordShowFrameCount = 0;
  // Names the base version on purpose: a virtual call would come back to this class's Dispose and
  // take the banner down.
  AdUnitBase::Dispose();
}

void RefreshBannerAds_Admob::OnLoaded() {
  BannerAds_Admob::OnLoaded();
  // Refreshed ads pass here too, so each success starts the next wait.
  recordShowFrameCount = Time::FrameCount();
}

// Does by hand what GiveUpLoad does, because that calls the virtual Dispose and would remove a
// banner still on screen. The reload is queued last, since Clear empties the queue. Without a
// current id nothing is retried.
void RefreshBannerAds_Admob::OnFailedToLoad(const std::string& error) {
  Say(profile.failedToLoad, error);
  if (!CurAdsId()) return;
  Clear();
  AdsIdModel->LoadFail();
  QueueReload();
}

NativeAds_AdMob::NativeAds_AdMob() : FullScreenAdUnit(kNative) {}

// Fires for every ending, so the caller hears of a failed showing as well. The tag is still there
// because Finish announces before it disposes.
void NativeAds_AdMob::Announce(Ending) { GameManager::Event->Fire(NativeAdCloseEventArgs{userData}); }

}  // namespace pellor
