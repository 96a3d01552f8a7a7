/*
 * Formats a layout fault as "file:line: fault", and finds an element's attribute by scanning its
 * list in order, with null for no match.
 */
#include "engine/layout/element.h"

#include <fmt/format.h>

#include <algorithm>

namespace pellor {

LayoutError::LayoutError(const SourceLocation& where, std::string_view fault)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, fault)) {}

const Attribute* Element::FindAttribute(std::string_view name) const {
  const auto match = std::ranges::find(attributes, name, &Attribute::name);
  return match == attributes.end() ? nullptr : &*match;
}

}  // namespace pellor
