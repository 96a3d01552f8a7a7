#pragma once

#include <functional>
#include <utility>

namespace pellor {

/// A callback without arguments or result. It may be empty.
using Action = std::function<void()>;

/// Calls a callback that may be empty.
template <class Signature, class... Arguments>
void Invoke(const std::function<Signature>& callback, Arguments&&... arguments) {
  if (callback) callback(std::forward<Arguments>(arguments)...);
}

/// Empties a one-shot callback and then calls it, so that it may safely store its successor.
template <class Signature, class... Arguments>
void InvokeOnce(std::function<Signature>& callback, Arguments&&... arguments) {
  if (auto taken = std::exchange(callback, nullptr)) taken(std::forward<Arguments>(arguments)...);
}

}  // namespace pellor
