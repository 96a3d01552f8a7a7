/*
 * Picks the list of ad-unit ids for a kind of ad, together with the rule for walking through it. A
 * type name and the chosen network form an `AdsType`, whose name then forms the remote key. The
 * remote lists are tried first, the one for the head-dropping rule before the plain one, and the
 * lists read from the settings at construction are the fallback.
 */
#include "services/ads/ads_id_lists.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/settings.h"
#include "services/core/firebase_component.h"
#include "services/core/system_info_manager.h"

namespace pellor {
namespace {

constexpr std::string_view kAdmobMark = "ca-app-pub-";
constexpr size_t kFewestRemoteIds = 2;

/// The setting "ads.ids.NAME", or else `count` placeholders numbered after `stem`.
AdsIdList FromSettings(std::string_view name, std::string_view stem, int count = 1) {
  std::vector<std::string> placeholders;
  // The numbers have at least two digits: the stem "test-banner-" with a count of 10 gives
  // "test-banner-01" to "test-banner-10", and the stem "1" with 18 gives "101" to "118".
  for (int number = 1; number <= count; ++number) placeholders.push_back(fmt::format("{}{:02}", stem, number));
  return std::make_shared<std::vector<std::string>>(
      Settings::Instance().GetStrings(fmt::format("ads.ids.{}", name), std::move(placeholders)));
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

AdsIdLists::AdsIdLists()
    : Admob_BannerIds(FromSettings("Admob_BannerIds", "ca-app-pub-test/banner")),
      Admob_InterstitialIds(FromSettings("Admob_InterstitialIds", "ca-app-pub-test/interstitial")),
      Admob_RewardedIds(FromSettings("Admob_RewardedIds", "ca-app-pub-test/rewarded")),
      Admob_NativeBannerIds(FromSettings("Admob_NativeBannerIds", "ca-app-pub-test/native-banner")),
      Yandex_BannerIds(FromSettings("Yandex_BannerIds", "test-banner-", 10)),
      Yandex_InterstitialIds(FromSettings("Yandex_InterstitialIds", "test-interstitial-", 12)),
      Yandex_RewardedIds(FromSettings("Yandex_RewardedIds", "test-rewarded-", 12)),
      MyTarget_InterstitialIds(FromSettings("MyTarget_InterstitialIds", "1", 18)),
      MyTarget_RewardIds(FromSettings("MyTarget_RewardIds", "2", 19)),
      MyTarget_BannerIds(FromSettings("MyTarget_BannerIds", "3", 12)),
      Low_Admob_BannerIds(FromSettings("Low_Admob_BannerIds", "ca-app-pub-test/low-banner")),
      Low_Admob_InterstitialIds(FromSettings("Low_Admob_InterstitialIds", "ca-app-pub-test/low-interstitial")),
      Low_Admob_RewardedIds(FromSettings("Low_Admob_RewardedIds", "ca-app-pub-test/low-rewarded")) {}

AdsIdChoice AdsIdLists::GetAdsTypeIdsAndRule(std::string_view type, bool isUseAdmobSdk) const {
  // The text must match an enumerator exactly: "Reward" with Admob gives `Admob_Reward`. "Native"
  // without it gives "Yandex_Native", which has no enumerator, so the caller gets a null list.
  const auto adsType = ParseEnum<AdsType>(fmt::format("{}_{}", isUseAdmobSdk ? "Admob" : "Yandex", type));
  return adsType ? GetAdsIds(*adsType) : AdsIdChoice{nullptr, UseAdsIdRule::AdsIds};
}

AdsIdChoice AdsIdLists::GetAdsIds(AdsType adsType) const {
  // This rule is open only while the remote failure count is above 0, since that count says when
  // the head of the list is dropped.
  const bool dropsHead = AdsIdModel_MaxLoadFail::IsCanUseRule();
  Log::Info("AdsIdModel_MaxLoadFail:{0}:{1}", EnumName(adsType), dropsHead ? "True" : "False");
  if (dropsHead) {
    if (AdsIdList ids = GetAdsType_AdsId(adsType, UseAdsIdRule::MaxLoadFailAdsIds)) {
      return {ids, UseAdsIdRule::MaxLoadFailAdsIds};
    }
  }
  Log::Info("AdsIdModel_AdsIds:{0}:{1}", EnumName(adsType), "True");
  if (AdsIdList ids = GetAdsType_AdsId(adsType, UseAdsIdRule::AdsIds)) return {ids, UseAdsIdRule::AdsIds};
  // The rule stays at its default, `None`, which tells a settings list apart from a remote one.
  return {BuiltIn(adsType)};
}

AdsIdList AdsIdLists::GetAdsType_AdsId(AdsType adsType, UseAdsIdRule rule) {
  // For example, "Admob_Reward_MaxLoadFailAdsIds". Renaming an enumerator of either enum changes
  // the key that is looked up.
  const std::string key = fmt::format("{}_{}", EnumName(adsType), EnumName(rule));
  const std::string value = GameManager::Firebase->GetString(key, "");
  Log::Info("GetAdsType_AdsId：{0}：{1}", key, value);

  const std::vector<std::string_view> entries = Split(value, ',');
  const auto isAdmobId = [](std::string_view id) { return Contains(id, kAdmobMark); };
  // An Admob key needs the Admob mark in every entry, and a MyTarget key needs it in none. A key
  // with neither word is refused whatever its value, so the Yandex kinds take their lists from the
  // settings.
  const bool accepted = Contains(key, "Admob") ? std::ranges::all_of(entries, isAdmobId)
                                               : Contains(key, "MyTarget") && std::ranges::none_of(entries, isAdmobId);
  // An absent key reads as an empty text, which cannot give two entries, so it ends here too. So
  // does a single id, however well formed.
  if (entries.size() < kFewestRemoteIds || !accepted) return nullptr;
  // The entries are views into `value`, which dies on return, so the strings are copied into the
  // new list.
  return std::make_shared<std::vector<std::string>>(entries.begin(), entries.end());
}

AdsIdList AdsIdLists::BuiltIn(AdsType adsType) const {
  // Only the banner, interstitial and reward kinds of Admob have a separate list for weak devices;
  // the other kinds ignore this flag.
  const bool low = SystemInfoManager::IsLowPerformanceMachine();
  switch (adsType) {
    case AdsType::Admob_Banner: return low ? Low_Admob_BannerIds : Admob_BannerIds;
    case AdsType::Admob_Interstitial: return low ? Low_Admob_InterstitialIds : Admob_InterstitialIds;
    case AdsType::Admob_Reward: return low ? Low_Admob_RewardedIds : Admob_RewardedIds;
    case AdsType::Admob_NativeBanner: return Admob_NativeBannerIds;
    case AdsType::Yandex_Banner: return Yandex_BannerIds;
    case AdsType::Yandex_Interstitial: return Yandex_InterstitialIds;
    case AdsType::Yandex_Reward: return Yandex_RewardedIds;
    default: return nullptr;
  }
}

}  // namespace pellor
