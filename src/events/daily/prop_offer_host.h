#pragma once

#include <vector>

#include "player/items/total_item_data.h"

namespace pellor {

/// What the in-level offer of a prop for an ad needs of the board's form.
class IPropOfferHost {
 public:
  /// Null outside a level.
  static IPropOfferHost* Current();

  /// At most three props that would do something right now.
  virtual std::vector<TotalItemType> GetCanUseSkills() = 0;
  /// Uses the prop for free.
  virtual void GetSkillAction(TotalItemType prop) = 0;
  /// The offer is spent for this attempt.
  virtual void RecordWatchAds() = 0;

 protected:
  ~IPropOfferHost() = default;
};

}  // namespace pellor
