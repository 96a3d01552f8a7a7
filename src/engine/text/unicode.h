#pragma once

#include <string>
#include <string_view>

/// UTF-8, and what kind of character a code point is.
namespace pellor {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view characters);
int CountCharacters(std::string_view utf8);
/// All of it when it has no more than `count`.
std::string_view FirstCharacters(std::string_view utf8, int count);

/// The general categories P, Sm and Nd.
bool IsPunctuation(char32_t character);
bool IsMathSymbol(char32_t character);
bool IsDecimalDigit(char32_t character);

}  // namespace pellor
