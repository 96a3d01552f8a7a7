#pragma once

#include <optional>
#include <typeinfo>

#include "engine/scene/node.h"
#include "framework/core/user_data.h"

/// Shorthands for nodes and user data.
namespace pellor {

namespace VantorExtension {

inline void SetLocalPositionX(Node& node, float x) { node.SetLocalPosition({x, node.LocalPosition().y}); }
inline void SetLocalPositionY(Node& node, float y) { node.SetLocalPosition({node.LocalPosition().x, y}); }

}  // namespace VantorExtension

namespace Extension {

/// None for empty user data. Throws when it holds anything but a `T`.
template <class T>
std::optional<T> ChangeType(const UserData& userData) {
  std::optional<T> value = userData.As<T>();
  if (!value && !userData.Empty()) throw std::bad_cast();
  return value;
}

}  // namespace Extension
}  // namespace pellor
