#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of `enum class` values from 0 to 63, and of types, as the compiler spells them.
namespace pellor {

namespace detail {
constexpr std::string_view LastName(std::string_view signature) {
  signature = signature.substr(signature.rfind("= ") + 2);
  signature.remove_suffix(1);
  // A value without a name is spelt as a cast.
  return signature.starts_with('(') ? std::string_view() : signature.substr(signature.rfind(':') + 1);
}
template <auto Value>
constexpr auto ValueName() {
  return LastName(__PRETTY_FUNCTION__);
}
template <class Enum, int... Values>
constexpr auto ValueNames(std::integer_sequence<int, Values...>) {
  return std::array{ValueName<static_cast<Enum>(Values)>()...};
}
}  // namespace detail

/// The class name without its namespace.
template <class T>
constexpr auto TypeName() {
  return detail::LastName(__PRETTY_FUNCTION__);
}

/// Indexed by value; empty where there is no such value.
template <class Enum>
inline constexpr auto kEnumNames = detail::ValueNames<Enum>(std::make_integer_sequence<int, 64>());

template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<size_t>(value);
  return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (size_t index = 0; index < kEnumNames<Enum>.size() && !name.empty(); ++index) {
    if (kEnumNames<Enum>[index] == name) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (size_t index = 0; index < kEnumNames<Enum>.size(); ++index) {
    if (!kEnumNames<Enum>[index].empty()) values.push_back(static_cast<Enum>(index));
  }
  return values;
}

}  // namespace pellor
