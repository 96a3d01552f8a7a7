#pragma once

#include <memory>

/// Objects of which a running game has one. They are made on first use and die with the engine, newest first, so a
/// test can make and tear down a whole game as often as it likes.
namespace pellor {

namespace detail {
template <class T>
inline std::unique_ptr<T> singleton;

void RememberSingleton(void (*destroy)());
}  // namespace detail

/// Makes the one `T` from constructor arguments. Call it before anything asks for `Singleton<T>()`.
template <class T, class... Arguments>
T& MakeSingleton(Arguments&&... arguments) {
  detail::singleton<T> = std::make_unique<T>(std::forward<Arguments>(arguments)...);
  detail::RememberSingleton([] { detail::singleton<T>.reset(); });
  return *detail::singleton<T>;
}

/// The one `T`, or null while there is none.
template <class T>
T* FindSingleton() {
  return detail::singleton<T>.get();
}

template <class T>
T& Singleton() {
  return detail::singleton<T> ? *detail::singleton<T> : MakeSingleton<T>();
}

void DestroySingletons();

}  // namespace pellor
