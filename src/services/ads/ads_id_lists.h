#pragma once

#include <string_view>

#include "services/ads/ads_id_model.h"

namespace pellor {

/// The names are part of remote keys.
enum class AdsType {
  Admob_Banner,
  Admob_Interstitial,
  Admob_Reward,
  Admob_Native,
  Admob_NativeBanner,
  Yandex_Banner,
  Yandex_Interstitial,
  Yandex_Reward,
  AppLovin_Banner,
  AppLovin_Reward,
  AppLovin_Interstitial,
};

struct AdsIdChoice {
  /// Null when there is no list for the kind.
  AdsIdList ids;
  UseAdsIdRule rule = UseAdsIdRule::None;
};

/// The ad-unit ids from the settings, and the choice between those and the remote configuration's.
struct AdsIdLists {
  AdsIdLists();

  /// `type` is "Banner", "Interstitial", "Reward", "Native" or "NativeBanner".
  AdsIdChoice GetAdsTypeIdsAndRule(std::string_view type, bool isUseAdmobSdk) const;
  AdsIdChoice GetAdsIds(AdsType adsType) const;
  /// The remote list, or null when it is absent or refused.
  static AdsIdList GetAdsType_AdsId(AdsType adsType, UseAdsIdRule rule);

  AdsIdList Admob_BannerIds, Admob_InterstitialIds, Admob_RewardedIds, Admob_NativeBannerIds;
  AdsIdList Yandex_BannerIds, Yandex_InterstitialIds, Yandex_RewardedIds;
  AdsIdList MyTarget_InterstitialIds, MyTarget_RewardIds, MyTarget_BannerIds;
  AdsIdList Low_Admob_BannerIds, Low_Admob_InterstitialIds, Low_Admob_RewardedIds;

 private:
  AdsIdList BuiltIn(AdsType adsType) const;
};

}  // namespace pellor
