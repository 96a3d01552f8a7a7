#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/layout/element.h"

namespace pellor {

/// Reads layout files and expands the templates in them, each once. A fault throws a `LayoutError`.
class LayoutLibrary {
 public:
  /// Null when the catalogue has no such layout.
  std::shared_ptr<const Element> Get(std::string_view address);
  std::shared_ptr<const Element> FromText(std::string_view name, std::string_view xml);

 private:
  class Expander;

  /// The file as written.
  const Element& Source(const std::string& address);

  std::map<std::string, Element, std::less<>> sources;
  std::map<std::string, std::shared_ptr<const Element>, std::less<>> expanded;
};

}  // namespace pellor
