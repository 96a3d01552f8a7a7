/*
 * Cuts text into views of the caller's characters without copying any, so the results last only as
 * long as that text.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace pellor {
namespace {

bool IsSpace(char character) { return character == ' ' || character == '\t' || character == '\r' || character == '\n'; }

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Drops the piece together with its separator: "a,,b" gives "a", "" and "b".
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // What follows the last separator counts even when empty, so "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Trimming first guarantees a word of at least one character, so each turn shortens the text and
  // the loop ends.
  while (!(text = Trim(text)).empty()) {
    const size_t end = std::ranges::find_if(text, IsSpace) - text.begin();
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

}  // namespace pellor
