/*
 * Converts between UTF-8 and code points through ICU, with NextCharacter as the one decoding step
 * that both decoding and cutting by count rely on.
 */
#include "engine/text/unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace pellor {
namespace {

// Moves `offset` past the character it reads, which is what ends the callers' loops; `offset` must
// be below the size on entry.
char32_t NextCharacter(std::string_view utf8, size_t& offset) {
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(utf8.data(), offset, utf8.size(), character);
  return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string characters;
  for (size_t offset = 0; offset < utf8.size();) characters += NextCharacter(utf8, offset);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  // The append macro checks no bounds, so the buffer starts at the worst case of four bytes each:
  // "é" reserves 4, writes 2 and is cut to 2.
  std::string utf8(characters.size() * U8_MAX_LENGTH, '\0');
  size_t length = 0;
  for (char32_t character : characters) U8_APPEND_UNSAFE(utf8, length, character);
  utf8.resize(length);
  return utf8;
}

int CountCharacters(std::string_view utf8) { return static_cast<int>(DecodeUtf8(utf8).size()); }

// The result is a view into the caller's bytes. For "héllo" and 2 it is the first 3 bytes; a count
// of zero or less gives an empty view.
std::string_view FirstCharacters(std::string_view utf8, int count) {
  size_t offset = 0;
  for (; count > 0 && offset < utf8.size(); --count) NextCharacter(utf8, offset);
  return utf8.substr(0, offset);
}

bool IsPunctuation(char32_t character) { return u_ispunct(character); }
bool IsMathSymbol(char32_t character) { return u_charType(character) == U_MATH_SYMBOL; }
bool IsDecimalDigit(char32_t character) { return u_isdigit(character); }

}  // namespace pellor
