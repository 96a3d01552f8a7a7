/*
 * Cuts a JSON text into byte ranges up front, without parsing the values, and later parses those
 * ranges one by one into `parsed`. The constructor runs Split, which only follows brackets,
 * strings and commas. Parse then works through `parts` from `next`, and falls back to parsing the
 * whole text when a part is refused.
 */
#include "engine/core/json_in_parts.h"

namespace pellor {
namespace {

constexpr size_t kNowhere = std::string::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t PastSpace(const std::string& text, size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

/// From an opening quote to just past the closing one.
size_t PastString(const std::string& text, size_t at) {
  for (++at; at < text.size(); ++at) {
    if (text[at] == '\\') {
      // Steps over the escaped character, so that \" does not end the string.
      ++at;
    } else if (text[at] == '"') {
      return at + 1;
    }
  }
  return kNowhere;
}

/// The comma or closing bracket that ends the value starting here. Only brackets and strings are followed: the value
/// itself is checked when it is parsed.
size_t ValueEnd(const std::string& text, size_t at) {
  int depth = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"') {
      at = PastString(text, at);
      if (at == kNowhere) return kNowhere;
      continue;
    }
    if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // At depth 0 the bracket belongs to the container around the value, so it ends the value.
      // Bracket kinds are not matched here: "[1}" passes and is refused in Parse.
      if (depth-- == 0) return at;
    } else if (c == ',' && depth == 0) {
      return at;
    }
    ++at;
  }
  return kNowhere;
}

bool At(const std::string& text, size_t at, char c) { return at < text.size() && text[at] == c; }

}  // namespace

JsonInParts::JsonInParts(std::string text) : text(std::move(text)) {
  // Split may have added parts before it gave up; assign discards them for one part over the whole
  // text. Its empty key range marks it as the root.
  if (!Split()) parts.assign(1, Part{.begin = 0, .end = this->text.size()});
}

// For {"a":[1,2],"b":3} the parts are 6 to 7, 8 to 9 and 15 to 16; the first two share the key
// range 1 to 4, and only the first of them opens its member.
bool JsonInParts::Split() {
  size_t at = PastSpace(text, 0);
  if (!At(text, at, '{')) return false;
  at = PastSpace(text, at + 1);
  // An empty object has no parts, so Done() holds at once and Take() gives the initial empty
  // object.
  if (At(text, at, '}')) return PastSpace(text, at + 1) == text.size();
  for (;;) {
    if (!At(text, at, '"')) return false;
    Part part{.keyBegin = at, .keyEnd = PastString(text, at)};
    if (part.keyEnd == kNowhere) return false;
    at = PastSpace(text, part.keyEnd);
    if (!At(text, at, ':')) return false;
    at = PastSpace(text, at + 1);
    const size_t opening = at;
    if (At(text, at, '[') && !At(text, PastSpace(text, at + 1), ']')) {
      part.inArray = true;
      for (at = PastSpace(text, at + 1);; at = PastSpace(text, at + 1)) {
        part.begin = at;
        // A missing value, as after the comma in [1,], gives an empty range, which Json::parse
        // refuses later.
        part.end = at = ValueEnd(text, at);
        if (at == kNowhere) return false;
        parts.push_back(part);
        part.opensMember = false;
        if (text[at] == ']') break;
        if (text[at] != ',') return false;
      }
      at = PastSpace(text, at + 1);
    } else {
      // An empty array too is one part.
      part.begin = opening;
      part.end = at = ValueEnd(text, at);
      if (at == kNowhere) return false;
      parts.push_back(part);
    }
    if (At(text, at, '}')) return PastSpace(text, at + 1) == text.size();
    if (!At(text, at, ',')) return false;
    at = PastSpace(text, at + 1);
  }
}

void JsonInParts::Parse(size_t bytes) {
  size_t done = 0;
  try {
    // The budget is checked between parts: with 10 bytes and parts of 6, two are parsed.
    while (!Done() && (done == 0 || done < bytes)) {
      const Part& part = parts[next];
      const char* const start = text.data();
      Json value = Json::parse(start + part.begin, start + part.end);
      if (part.keyEnd == part.keyBegin) {
        parsed = std::move(value);
      } else {
        // The key is kept between calls, since an array's elements may be spread over several of
        // them. Parsing it resolves its escapes.
        if (part.opensMember) key = Json::parse(start + part.keyBegin, start + part.keyEnd).get<std::string>();
        Json& member = parsed[key];
        if (!part.inArray) {
          member = std::move(value);
        } else {
          // Starting afresh lets a repeated key replace the earlier array instead of adding to it.
          if (part.opensMember) member = Json::array();
          member.push_back(std::move(value));
        }
      }
      done += part.end - part.begin;
      ++next;
    }
  } catch (const Json::exception&) {
    // Damaged: the whole text tells how, in the words that reading it in one go would.
    next = parts.size();
    parsed = Json::parse(text);
  }
}

}  // namespace pellor
