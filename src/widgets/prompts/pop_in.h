#pragma once

#include "engine/tween/tween.h"

namespace pellor {

/// How every bubble, tip and slot appears: a little too big, then settling. It replaces the node's other tweens.
inline Motion PopIn(Node* node, float fromScale = 0) {
  Tween(node).Kill();
  node->scale = Vec2(fromScale);
  return Tween(node).ScaleThrough({{1.1f, 0.15f}, {1, 0.15f}});
}

}  // namespace pellor
