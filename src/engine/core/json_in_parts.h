#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace pellor {

/// Parses a JSON text a part at a time, so that a large one can be spread over frames. A root object is taken member
/// by member, and a member's array element by element; any other root is one part. What comes out is what `Json::parse`
/// gives for the whole text, and a text that it refuses is refused with its message.
class JsonInParts {
 public:
  explicit JsonInParts(std::string text);

  /// Parses parts until about `bytes` of the text are done, and always at least one. Throws as `Json::parse` would.
  void Parse(size_t bytes);
  bool Done() const { return next == parts.size(); }
  /// Once done.
  Json Take() { return std::move(parsed); }

 private:
  struct Part {
    /// Of the member's key, quotes included; empty for a root that is not an object.
    size_t keyBegin = 0, keyEnd = 0;
    size_t begin = 0, end = 0;
    /// The first of an array's elements, or an empty array, starts the member anew.
    bool opensMember = true;
    bool inArray = false;
  };

  /// Splits a root object into its parts, or gives false for a text that is not one, or not well formed at that depth.
  bool Split();

  std::string text;
  std::vector<Part> parts;
  size_t next = 0;
  Json parsed = Json::object();
  std::string key;
};

}  // namespace pellor
