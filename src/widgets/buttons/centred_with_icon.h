#pragma once

#include "engine/text/text.h"

namespace pellor {

/// Keeps a button's label and the icon before it together in the middle of the button, so that a short word does not
/// stand apart from its icon on the far side.
class CentredWithIcon final : public Component {
 private:
  void Bind(Binder& bind) override;
  void LateUpdate() override;

  Ref<Text> label;
  Ref<Node> icon;
  float labelX = 0, iconX = 0;
};

}  // namespace pellor
