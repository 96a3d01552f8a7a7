#pragma once

#include "player/data/base_model.h"

namespace pellor {

struct AdsModelData {
  bool IsRemoveAds = false;
  bool IsUseMytarget = false;

  SAVED_MEMBERS(IsRemoveAds, IsUseMytarget)
};

/// Whether pop-up ads are removed, and whether the second network is forced.
class AdsModel final : public BaseModel<AdsModel, AdsModelData> {
 public:
  void SetRemoveAds(bool value) { Change(Data.IsRemoveAds, value); }
  void SetUseMytarget(bool value) { Change(Data.IsUseMytarget, value); }
};

}  // namespace pellor
