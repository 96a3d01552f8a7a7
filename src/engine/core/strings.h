#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

/// Taking text apart.
namespace pellor {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);

/// The number that the whole text spells, white space around it aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace pellor
