#pragma once

#include <vector>

#include "board/play/attempt.h"
#include "events/daily/daliy_watch_ads_prefab.h"

namespace pellor {

/// Decides when, and where, the board shows its button that offers a prop for an ad.
class PropOffer {
 public:
  void Bind(Binder& bind);
  /// Null hides it.
  void Refresh(const Attempt* attempt);

 private:
  Node* Anchor() const;

  Ref<DaliyWatchAdsPrefab> DaliyWatchAds;
  std::vector<Ref<Node>> DaliyWatchPos_Objs;
};

}  // namespace pellor
