/*
 * Turns UTF-8 text into one styled character per code point, keeping a stack of sizes and one of
 * colours whose tops style the next character. A tag that ApplyTag accepts changes a stack and is
 * left out of the result. Anything else, such as an unknown name or a bad value, stays as text.
 */
#include "engine/text/markup.h"

#include "engine/core/strings.h"
#include "engine/text/unicode.h"

namespace pellor {
namespace {

constexpr float kLargestSize = 1000;
constexpr size_t kLongestTag = 24;

std::optional<float> ParseSize(std::string_view text) {
  const std::optional<float> size = ParseNumber<float>(text);
  return size && *size > 0 && *size <= kLargestSize ? size : std::nullopt;
}

/// Whether `tag` opened or closed the tag called `name`. The bottom of the stack is the untagged style.
template <class Value, class Parse>
bool ApplyTag(std::string_view tag, std::string_view name, std::vector<Value>& stack, Parse parse) {
  // The bottom entry is never popped, so `back()` stays valid and a stray closing tag shows as
  // text.
  if (tag.starts_with('/') && tag.substr(1) == name && stack.size() > 1) {
    stack.pop_back();
    return true;
  }
  if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return false;
  const auto value = parse(tag.substr(name.size() + 1));
  if (value) stack.push_back(*value);
  return value.has_value();
}

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view utf8, float fontSize, bool readTags) {
  const std::u32string codes = DecodeUtf8(utf8);
  std::vector<float> sizes = {fontSize};
  std::vector<std::optional<Color>> colors(1);
  std::vector<StyledCharacter> characters;
  characters.reserve(codes.size());

  for (size_t index = 0; index < codes.size(); ++index) {
    if (readTags && codes[index] == '<') {
      const std::u32string_view rest = std::u32string_view(codes).substr(index + 1, kLongestTag);
      const size_t length = rest.find('>');
      // Without a '>' within reach the tag is empty, which ApplyTag refuses, so `length` is not
      // used below.
      const std::string tag = length == rest.npos ? "" : EncodeUtf8(rest.substr(0, length));
      if (ApplyTag(tag, "color", colors, ParseColor) || ApplyTag(tag, "size", sizes, ParseSize)) {
        // Lands on the '>', and the loop steps past it: for "<size=40>" at 0, `length` is 7 and
        // the index becomes 8.
        index += length + 1;
        continue;
      }
    }
    characters.push_back({codes[index], sizes.back(), colors.back()});
  }
  return characters;
}

}  // namespace pellor
