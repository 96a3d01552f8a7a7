#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

/// The board's short-lived effects, which share one pool.
namespace pellor {

class Node;

inline constexpr char kEffectPool[] = "TileItemDestroyEffectPool";

/// Shows an effect for so many seconds, with its clip "active" if it is an animation.
void SpawnEffect(Owner owner, std::string address, float seconds, Vec2 worldPosition, Node* parent);
/// Returns the children of `parent`, which must all be effects, to their pool.
void RecycleEffects(Node* parent);

}  // namespace pellor
