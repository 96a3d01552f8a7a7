#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellor {

struct SourceLocation {
  std::string file;
  int line = 0;
};

/// A fault in a layout. The message begins with the file and line.
class LayoutError : public std::runtime_error {
 public:
  LayoutError(const SourceLocation& where, std::string_view fault);
};

struct Attribute {
  std::string name;
  std::string value;
  SourceLocation where;
};

/// One element of a layout, with the templates it uses already expanded.
struct Element {
  /// A lower-case tag is data for the parent's component and makes no node.
  bool IsData() const { return tag.front() >= 'a' && tag.front() <= 'z'; }
  const Attribute* FindAttribute(std::string_view name) const;

  std::string tag;
  std::vector<std::string> classes;
  std::vector<Attribute> attributes;
  std::vector<std::shared_ptr<const Element>> children;
  SourceLocation where;
};

}  // namespace pellor
