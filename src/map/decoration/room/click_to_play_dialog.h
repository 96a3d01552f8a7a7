#pragma once

#include "engine/layout/binder.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// A character of a room, who speaks when tapped.
class ClickToPlayDialog final : public Component {
 public:
  /// As in the tables' `Role` and `PlayDialogueCharacterIndex`.
  int characterIndex = 1;
  Ref<Node> dialogBubblePosRef;
  Ref<DelayButton> clickArea;
  bool dialogFaceLeft = false;
  bool useTriangleEdge = false;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pellor
