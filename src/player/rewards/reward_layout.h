#pragma once

#include "engine/core/math.h"

/// Where the icons of a show stand, and how big they are.
namespace pellor::RewardLayout {

/// Rows for up to twelve icons, arcs for more.
Vec2 Position(int index, int count);
/// Five icons on an upper arc, the rest on a lower one.
Vec2 SectorPosition(int index, int count);
float IconScale(int count);

}  // namespace pellor::RewardLayout
