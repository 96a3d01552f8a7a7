/*
 * Turns layout XML into element trees whose templates are expanded. XmlReader parses the text into
 * elements. Then one Expander for each use of a template fills in parameters, drops or repeats
 * children, and puts the user's children where the Slot is. Each Expander points to the one that
 * uses it, and this chain decides whether a tag means a template or a component class. Parsed
 * files are kept apart from expanded layouts, since each use of a template expands its source with
 * other parameters.
 */
#include "engine/layout/layout_library.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pellor {
namespace {

using Elements = std::vector<std::shared_ptr<const Element>>;
using Parameters = std::map<std::string, std::string, std::less<>>;

class XmlReader {
 public:
  XmlReader(std::string file, std::string_view xml) : file(std::move(file)), xml(xml) {}

  Element Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw LayoutError(At(result.offset), result.description());
    return Convert(document.document_element());
  }

 private:
  /// Offsets come in rising order.
  SourceLocation At(size_t offset) {
    // Counting resumes where the last call stopped, so an offset smaller than the one before would
    // get the later line. The limit keeps an offset past the end from reading outside the text.
    for (; counted < std::min(offset, xml.size()); ++counted) line += xml[counted] == '\n';
    return {file, line};
  }

  Element Convert(pugi::xml_node node) {
    Element element{.tag = node.name(), .where = At(node.offset_debug())};
    if (node.type() != pugi::node_element) throw LayoutError(element.where, "stray text");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      element.attributes.push_back({attribute.name(), attribute.value(), element.where});
    }
    for (const pugi::xml_node child : node.children()) {
      element.children.push_back(std::make_shared<Element>(Convert(child)));
    }
    return element;
  }

  std::string file;
  std::string_view xml;
  size_t counted = 0;
  int line = 1;
};

// An exact name wins. Otherwise the name is tried with a small first letter, and the value gets a
// capital one: with kind=gold, "{kind}" gives "gold" and "{Kind}" gives "Gold".
std::optional<std::string> ParameterValue(std::string name, const Parameters& parameters) {
  if (const auto exact = parameters.find(name); exact != parameters.end()) return exact->second;
  if (name.empty()) return std::nullopt;
  name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
  const auto lowered = parameters.find(name);
  if (lowered == parameters.end()) return std::nullopt;
  std::string value = lowered->second;
  if (!value.empty()) value.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(value.front())));
  return value;
}

/// Braces that name no parameter stay, so that "{0}" can reach a label.
std::string Substitute(std::string text, const Parameters& parameters) {
  for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    const std::optional<std::string> value = ParameterValue(text.substr(open + 1, close - open - 1), parameters);
    if (value) text.replace(open, close - open + 1, *value);
    // Goes on behind the inserted value, so braces inside a value are not filled in again. Braces
    // that stay are passed by one character only, so a pair that opens within them is still found.
    open += value ? value->size() : 1;
  }
  return text;
}

bool IsTrue(std::string_view value) { return !value.empty() && value != "false"; }

bool IsDirective(std::string_view name) {
  return name == "params" || name == "if" || name == "unless" || name == "repeat";
}

// Classes add up, while any other attribute replaces the earlier one of its name, so the order of
// calls decides which value stays.
void Overlay(Element& element, Attribute attribute) {
  if (attribute.name == "class") {
    for (const std::string_view name : Words(attribute.value)) element.classes.emplace_back(name);
    return;
  }
  std::erase_if(element.attributes, [&](const Attribute& old) { return old.name == attribute.name; });
  element.attributes.push_back(std::move(attribute));
}

}  // namespace

/// One use of one file: the values of its parameters and the children that its user gave it.
class LayoutLibrary::Expander {
 public:
  Expander(LayoutLibrary& library, std::string_view address, const Expander* user, Elements slot)
      : library(library), address(address), user(user), slot(std::move(slot)) {}

  Element ExpandRoot(const Element& root, std::vector<Attribute> given) {
    Parameters parameters;
    // With params="size=10; gap={size}" and size given as 20, gap becomes "20", since a default
    // sees the parameters declared before it. A declaration without "=" has an empty default.
    if (const Attribute* declared = root.FindAttribute("params")) {
      for (const std::string_view declaration : Split(declared->value, ';')) {
        const size_t equals = declaration.find('=');
        const std::string name(Trim(declaration.substr(0, equals)));
        const std::string fallback(equals == std::string_view::npos ? "" : Trim(declaration.substr(equals + 1)));
        const auto argument = std::ranges::find(given, name, &Attribute::name);
        parameters[name] = argument != given.end() ? argument->value : Substitute(fallback, parameters);
        // An argument used as a parameter must not also become an attribute of the root, as those
        // left in the list do.
        if (argument != given.end()) given.erase(argument);
      }
    }
    Element element = ExpandOne(root, parameters, std::move(given));
    // A file that used no Slot gets its user's children after the root's own. This is known only
    // once ExpandOne has walked the file.
    if (!slotUsed) element.children.insert(element.children.end(), slot.begin(), slot.end());
    return element;
  }

 private:
  /// Inside its own file a name means the component class, not the layout.
  bool IsTemplate(std::string_view tag) const {
    // Looks at every user up to the outermost, which also keeps files that use each other from
    // expanding without end.
    for (const Expander* expander = this; expander; expander = expander->user) {
      if (expander->address == tag) return false;
    }
    return Assets::KindOf(tag) == AssetKind::Layout;
  }

  /// `overrides` may be parameters of the template that `source` itself uses.
  Element ExpandOne(const Element& source, const Parameters& parameters, std::vector<Attribute> overrides = {}) {
    Elements children;
    // Children are expanded with this file's parameters and slot before a template receives them,
    // so they do not see the parameters of that template.
    for (const auto& child : source.children) ExpandChild(*child, parameters, children);

    std::vector<Attribute> attributes;
    for (const Attribute& attribute : source.attributes) {
      if (IsDirective(attribute.name)) continue;
      std::string value = Substitute(attribute.value, parameters);
      // A parameter left empty leaves its attribute unset.
      if (value.empty() && !attribute.value.empty()) continue;
      attributes.push_back({attribute.name, std::move(value), attribute.where});
    }
    // Overrides come last and replace the file's own attributes, except for classes, which are
    // kept from both sides.
    for (Attribute& given : overrides) {
      if (given.name != "class")
        std::erase_if(attributes, [&](const Attribute& own) { return own.name == given.name; });
      attributes.push_back(std::move(given));
    }

    if (IsTemplate(source.tag)) {
      Element element = Expander(library, source.tag, this, std::move(children))
                            .ExpandRoot(library.Source(source.tag), std::move(attributes));
      element.tag = source.tag;
      element.where = source.where;
      return element;
    }
    Element element{.tag = source.tag, .children = std::move(children), .where = source.where};
    if (source.tag != "Node" && !source.IsData()) element.classes.push_back(source.tag);
    for (Attribute& attribute : attributes) Overlay(element, std::move(attribute));
    return element;
  }

  void ExpandChild(const Element& source, const Parameters& parameters, Elements& out) {
    const auto directive = [&](std::string_view name) -> std::optional<std::string> {
      const Attribute* attribute = source.FindAttribute(name);
      if (!attribute) return std::nullopt;
      return Substitute(attribute->value, parameters);
    };
    // Decided before the repeat, so these conditions cannot use the {i} and {n} of their own
    // element.
    if (!IsTrue(directive("if").value_or("true")) || IsTrue(directive("unless").value_or("false"))) return;

    if (source.tag == "Slot") {
      out.insert(out.end(), slot.begin(), slot.end());
      slotUsed = true;
    } else if (const std::optional<std::string> repeat = directive("repeat")) {
      const std::optional<int> count = ParseNumber<int>(*repeat);
      if (!count) throw LayoutError(source.where, "repeat must be a whole number");
      // The copy keeps {i} and {n} away from the siblings, and inside it they hide parameters of
      // the same names. A repeat of 3 gives i from 0 to 2 and n from 1 to 3; zero or less gives no
      // element.
      Parameters counted = parameters;
      for (int index = 0; index < *count; ++index) {
        counted["i"] = std::to_string(index);
        counted["n"] = std::to_string(index + 1);
        out.push_back(std::make_shared<Element>(ExpandOne(source, counted)));
      }
    } else {
      out.push_back(std::make_shared<Element>(ExpandOne(source, parameters)));
    }
  }

  LayoutLibrary& library;
  std::string_view address;
  const Expander* user;
  Elements slot;
  bool slotUsed = false;
};

std::shared_ptr<const Element> LayoutLibrary::Get(std::string_view address) {
  if (const auto known = expanded.find(address); known != expanded.end()) return known->second;
  if (Assets::KindOf(address) != AssetKind::Layout) return nullptr;
  const std::string name(address);
  auto root = std::make_shared<Element>(Expander(*this, name, nullptr, {}).ExpandRoot(Source(name), {}));
  root->tag = name;
  return expanded[name] = std::move(root);
}

// Expanded anew on each call, though the templates it uses come from the kept sources. The root
// keeps its own tag, while Get names it after the layout.
std::shared_ptr<const Element> LayoutLibrary::FromText(std::string_view name, std::string_view xml) {
  const Element source = XmlReader(std::string(name), xml).Read();
  return std::make_shared<Element>(Expander(*this, name, nullptr, {}).ExpandRoot(source, {}));
}

// Expansion holds the returned reference while nested templates add further entries, which works
// because a std::map does not move its elements.
const Element& LayoutLibrary::Source(const std::string& address) {
  if (const auto known = sources.find(address); known != sources.end()) return known->second;
  const std::optional<std::string> xml = Assets::ReadText(address);
  if (!xml) throw LayoutError({Assets::SourceOf(address), 1}, "cannot be read");
  return sources.emplace(address, XmlReader(Assets::SourceOf(address), *xml).Read()).first->second;
}

}  // namespace pellor
