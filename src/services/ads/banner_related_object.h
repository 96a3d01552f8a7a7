#pragma once

#include "engine/scene/component.h"

namespace pellor {

/// Moves its node down by `effectDleta` times the banner's height. What stands at the bottom of the screen takes a
/// negative factor, to rise clear of the banner.
class BannerRelatedObject final : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { Update(); }
  void Update() override;

  /// Where the layout puts the node, unless it says otherwise.
  float originAnchoredPositionY = 0;
  float effectDleta = 1;
  /// For a node stretched from top to bottom: only its lower edge moves.
  bool keepsTop = false;
  int recordBannerHeight = 0;
};

}  // namespace pellor
