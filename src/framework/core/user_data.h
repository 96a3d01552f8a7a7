#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

namespace pellor {

/// One value of any type, or nothing, handed to a form or along with an event. It is read back as exactly that type; a
/// string literal is kept as a `std::string`.
class UserData {
 public:
  UserData() = default;
  UserData(const char* text) : value(std::string(text)) {}
  template <class T>
  requires(!std::is_same_v<T, UserData>) UserData(T content) : value(std::move(content)) {}

  bool Empty() const { return !value.has_value(); }

  /// None when it holds something else.
  template <class T>
  std::optional<T> As() const {
    const T* content = std::any_cast<T>(&value);
    return content ? std::optional<T>(*content) : std::nullopt;
  }
  template <class T>
  T Or(T fallback) const {
    return As<T>().value_or(std::move(fallback));
  }

 private:
  std::any value;
};

}  // namespace pellor
