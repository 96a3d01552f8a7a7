/*
 * Keeps one banner object through creation, loading, showing and measuring. Its height is
 * remembered beyond Dispose, so ExpectedHeight can answer between banners.
 */
#include "services/ads/units/banner_ad_unit.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "platform/device/device.h"

namespace pellor {

bool BannerAdUnit::Show(std::string_view) {
  if (!IsLoaded()) return false;
  bannerAd->Show();
  return true;
}

void BannerAdUnit::Dispose() {
  DropBanner();
  AdUnitBase::Dispose();
}

int BannerAdUnit::GetHeight() {
  if (!IsLoaded()) return 0;
  // 0 stands for not yet measured, so a result of 0 or less is measured again next time.
  if (heightRatio == 0) heightRatio = std::max(0, MeasureHeight());
  return heightRatio;
}

int BannerAdUnit::ExpectedHeight() {
  if (IsLoaded()) return GetHeight();
  if (heightRatio != 0) return heightRatio;
  // Its size asks for so many device-independent pixels, which is what a loaded one measures.
  return std::max(0, static_cast<int>(GetAdSize().height * Device::Instance().Density() / Screen::PixelsPerUnit()));
}

void BannerAdUnit::StartLoad(const std::string& id) {
  // A banner that is still held only loads again, so its listeners are attached once.
  if (!bannerAd) {
    bannerAd = Network().CreateBanner(id, GetAdSize());
    Place(*bannerAd);
    ListenToAdEvents(*bannerAd);
  }
  bannerAd->Load();
}

void BannerAdUnit::OnLoaded() {
  AdUnitBase::OnLoaded();
  // The first network's banners appear by themselves.
  if (profile.network != AdNetworkId::Admob) bannerAd->Show();
}

void BannerAdUnit::OnFailedToLoad(const std::string& error) {
  Say(profile.failedToLoad, error);
  // A failure while an ad is up is only logged; giving up would drop the visible banner.
  if (!IsLoad && CurAdsId()) GiveUpLoad();
}

int BannerAdUnit::MeasureHeight() const {
  return static_cast<int>(bannerAd->GetHeightInPixels() / Screen::PixelsPerUnit());
}

void BannerAdUnit::DropBanner() {
  IsLoad = false;
  bannerAd.reset();
}

}  // namespace pellor
