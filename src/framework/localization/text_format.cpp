/*
 * Picks the plural section of a translation and puts values into it. `PluralForm` names the form,
 * `CutToPluralForm` keeps that section and turns named placeholders into numbered ones, and
 * `FormatPositional` then fills those in. The functions keep no state. All of them treat text as
 * bytes, which works for UTF-8 because the marks they look for are ASCII or whole two-byte
 * sequences.
 */
#include "framework/localization/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/core/strings.h"

namespace pellor {
namespace {

constexpr std::string_view kSectionMark = "[i2p_";

/// The size of `text` when the part is not in it.
size_t FindIgnoringCase(std::string_view text, std::string_view part) {
  // Taken as `unsigned char` because `std::tolower` is undefined for the negative values that
  // UTF-8 bytes can have as plain `char`.
  const auto same = [](unsigned char one, unsigned char other) { return std::tolower(one) == std::tolower(other); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) - text.begin();
}

// "{[a]} of {[b]}, {[a]}" becomes "{0} of {1}, {0}": the inner loop gives each repeat of a name
// the same number. An unclosed placeholder ends the work and stays as written.
std::string NumberPlaceholders(std::string text) {
  int number = 0;
  for (size_t open = text.find("{["); open != std::string::npos; open = text.find("{[", open)) {
    const size_t close = text.find("]}", open);
    if (close == std::string::npos) break;
    const std::string placeholder = text.substr(open, close + 2 - open);
    const std::string numbered = fmt::format("{{{0}}}", number++);
    for (size_t at = open; at != std::string::npos; at = text.find(placeholder, at)) {
      text.replace(at, placeholder.size(), numbered);
    }
  }
  return text;
}

}  // namespace

std::string_view PluralForm(Language language, int count) {
  if (count == 0) return "Zero";
  // Russian goes by the last digit, except for the teens: 21 is One, 22 is Few, and 5, 11 and 12
  // are Plural.
  if (language == Language::Russian) {
    const int ones = count % 10;
    const bool teen = count % 100 / 10 == 1;
    if (teen || ones < 1 || ones > 4) return "Plural";
    return ones == 1 ? "One" : "Few";
  }
  if (count == 1) return "One";
  // Past this point only Arabic counts from 2 to 100 remain: 2 is Two, 3 to 10 are Few, 11 to 100
  // are Many.
  if (language != Language::Arabic || count < 0 || count > 100) return "Plural";
  if (count == 2) return "Two";
  return count <= 10 ? "Few" : "Many";
}

std::string CutToPluralForm(std::string_view translation, std::string_view form) {
  const std::string heading = fmt::format("{0}{1}]", kSectionMark, form);
  // Without a section for the form nothing is cut from the front, so the default text at the start
  // is used.
  if (const size_t at = FindIgnoringCase(translation, heading); at < translation.size()) {
    translation.remove_prefix(at + heading.size());
  }
  // The section ends at the next mark. If there is none, the search gives the size and the rest is
  // taken whole.
  return NumberPlaceholders(std::string(translation.substr(0, FindIgnoringCase(translation, kSectionMark))));
}

std::string FormatPositional(std::string_view text, std::span<const std::string> arguments) {
  std::string result;
  for (size_t brace; (brace = text.find_first_of("{}")) != std::string_view::npos;) {
    result += text.substr(0, brace);
    text.remove_prefix(brace);
    if (text.starts_with("{{") || text.starts_with("}}")) {
      result += text.front();
      text.remove_prefix(2);
      continue;
    }
    const size_t close = text.find('}');
    // `close` is 0 when the text begins with a lone closing brace.
    if (close == 0 || close == std::string_view::npos) throw std::invalid_argument("a brace has no partner");
    const std::optional<size_t> index = ParseNumber<size_t>(text.substr(1, close - 1));
    if (!index || *index >= arguments.size()) {
      throw std::invalid_argument(fmt::format("no value for {0}", text.substr(0, close + 1)));
    }
    // The value goes straight into the result and isn't scanned, so braces inside it stay as they
    // are.
    result += arguments[*index];
    text.remove_prefix(close + 1);
  }
  return result += text;
}

std::string DropTashkeel(std::string_view text) {
  // U+064B to U+0652, each two bytes in UTF-8: D9 8B to D9 92.
  std::string plain;
  plain.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    // Plain `char` may be signed, and then no byte would ever equal 0xD9.
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (lead == 0xD9 && next >= 0x8B && next <= 0x92) {
      // Skips the second byte of the mark; the loop's own step skips the first.
      ++at;
      continue;
    }
    plain += text[at];
  }
  return plain;
}

}  // namespace pellor
