#pragma once

#include "engine/scene/node.h"

namespace pellor {

/// Lifts a flying star, its sparks and its trail over the screen that it crosses.
class StarFlyObject final : public Component {
 public:
  void SetMapFlyLayer() { SetLayer(19); }
  void SetDecorationFlyLayer() { SetLayer(24); }
  void SetGameSettlementFlyLayer() { SetLayer(34); }

 private:
  void Bind(Binder& bind) override;
  void SetLayer(int starOrder);

  Ref<Node> starCanvas, ps, tr;
};

}  // namespace pellor
