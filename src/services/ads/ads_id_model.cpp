#include "services/ads/ads_id_model.h"

#include <fmt/core.h>

#include "framework/constant.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"

namespace pellor {
namespace {

int MaxLoadFailCount() {
  return GameManager::Firebase->GetInt(Constant::RemoteConfig::Use_Max_Load_Fail_Count,
                                       RemoteDefault::Use_Max_Load_Fail_Count);
}

}  // namespace

std::string Describe(const AdsIdList& ids) { return ids ? fmt::format("String[{}]", ids->size()) : ""; }

// An empty list of ids names no id, rather than dividing by its size: the unit then logs that it has none to load.
std::optional<std::string> AdsIdModel_AdsIds::GetCurAdsId() const {
  if (list.empty()) return std::nullopt;
  return list[curAdsIndex % list.size()];
}

int AdsIdModel_AdsIds::RoundsJustFailed() const {
  return list.empty() || curAdsIndex % list.size() != 0 ? 0 : static_cast<int>(curAdsIndex / list.size());
}

bool AdsIdModel_MaxLoadFail::IsCanUseRule() { return MaxLoadFailCount() > 0; }

void AdsIdModel_MaxLoadFail::LoadFail() {
  if (++continuousFailCount < MaxLoadFailCount()) return;
  if (!list.empty()) list.erase(list.begin());
  continuousFailCount = 0;
}

std::optional<std::string> AdsIdModel_MaxLoadFail::GetCurAdsId() const {
  if (list.empty()) return std::nullopt;
  return list.front();
}

}  // namespace pellor
