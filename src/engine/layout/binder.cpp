/*
 * Reads the attributes and data children of one layout element into typed fields, and finds the
 * nodes that it refers to. The typed overloads go through `Read`, which notes the attribute in
 * `read` and throws a LayoutError at its position when the text does not parse. `Finish` must come
 * last: it rejects whatever was never asked for, then adds the nodes found to `taken`. That list
 * is shared between binders, and FindNodes uses it to prefer nodes that no finished binder has
 * claimed.
 */
#include "engine/layout/binder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/layout/element.h"

namespace pellor {
namespace {

// Leaves the field as it was when parsing failed.
template <class T>
bool Store(std::optional<T> parsed, T& field) {
  if (parsed) field = std::move(*parsed);
  return parsed.has_value();
}

// One bad word fails the whole list: "1 x 3" gives nothing, not 1 and 3. Empty text succeeds with
// an empty list.
template <class T, class Parse>
std::optional<std::vector<T>> ParseList(std::string_view text, Parse parse) {
  std::vector<T> items;
  for (const std::string_view word : Words(text)) {
    if (!Store<T>(parse(word), items.emplace_back())) return std::nullopt;
  }
  return items;
}

// Turns a failed parse into an empty list, which callers must refuse by checking the count.
std::vector<float> ParseNumbers(std::string_view text) {
  return ParseList<float>(text, ParseNumber<float>).value_or(std::vector<float>());
}

struct Match {
  Node* node;
  int depth;
};

// Searches depth first for a path such as "row/icon", whose parts may have other nodes between
// them. With `row` at depth 1 and `icon` inside a box in it, the match has depth 3.
void Collect(const Node& parent, std::string_view path, int depth, std::vector<Match>& matches) {
  const size_t slash = path.find('/');
  for (int index = 0; index < parent.ChildCount(); ++index) {
    Node* child = parent.Child(index);
    if (child->name != path.substr(0, slash)) {
      // The name differs, so the whole path is still to be found further down.
      Collect(*child, path, depth + 1, matches);
    } else if (slash == std::string_view::npos) {
      // A match is not searched itself, so a node of the same name inside it is not found.
      matches.push_back({child, depth});
    } else {
      Collect(*child, path.substr(slash + 1), depth + 1, matches);
    }
  }
}

}  // namespace

Binder::Binder(const Element& element, Node* node, std::vector<const Node*>& taken)
    : element(element), node(node), taken(taken) {}

// An absent attribute leaves the field at its default and is no error. `parse` returns false to
// refuse the text, and `expected` completes the message, as in "size must be a number, not 'x'".
template <class Parse>
void Binder::Read(std::string_view name, std::string_view expected, Parse parse) {
  const Attribute* attribute = element.FindAttribute(name);
  if (!attribute) return;
  read.push_back(attribute);
  if (!parse(std::string_view(attribute->value))) {
    throw LayoutError(attribute->where, fmt::format("{} must be {}, not '{}'", name, expected, attribute->value));
  }
}

void Binder::operator()(std::string_view name, bool& field) {
  // Any text but "true" stores false, and only "false" is then accepted, so "yes" throws.
  Read(name, "true or false", [&](std::string_view text) { return (field = text == "true") || text == "false"; });
}

void Binder::operator()(std::string_view name, int& field) {
  Read(name, "a whole number", [&](std::string_view text) { return Store(ParseNumber<int>(text), field); });
}

void Binder::operator()(std::string_view name, float& field) {
  Read(name, "a number", [&](std::string_view text) { return Store(ParseNumber<float>(text), field); });
}

void Binder::operator()(std::string_view name, std::string& field) {
  Read(name, "text", [&](std::string_view text) { return Store<std::string>(std::string(text), field); });
}

void Binder::operator()(std::string_view name, Vec2& field) {
  Read(name, "one or two numbers", [&](std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    // With one number, front and back are the same element: "3" gives (3, 3) and "3 4" gives (3,
    // 4).
    return !numbers.empty() && numbers.size() <= 2 && Store<Vec2>(Vec2(numbers.front(), numbers.back()), field);
  });
}

void Binder::operator()(std::string_view name, Color& field) {
  Read(name, "#rrggbb or #rrggbbaa", [&](std::string_view text) { return Store(ParseColor(text), field); });
}

void Binder::operator()(std::string_view name, Insets& field) {
  Read(name, "one, two or four numbers", [&](std::string_view text) {
    const std::vector<float> n = ParseNumbers(text);
    const size_t count = n.size();
    if (count != 1 && count != 2 && count != 4) return false;
    // The remainder repeats short lists: "8 4" gives 8, 4, 8, 4, and "8" gives 8 four times.
    field = {n[0], n[1 % count], n[2 % count], n[3 % count]};
    return true;
  });
}

void Binder::operator()(std::string_view name, Sprite& field) {
  std::string address;
  (*this)(name, address);
  // An absent or empty address keeps the sprite that the field already holds.
  if (!address.empty()) field = Assets::LoadSprite(address);
}

void Binder::operator()(std::string_view name, std::vector<float>& field) {
  Read(name, "numbers",
       [&](std::string_view text) { return Store(ParseList<float>(text, ParseNumber<float>), field); });
}

void Binder::operator()(std::string_view name, std::vector<Color>& field) {
  Read(name, "colours", [&](std::string_view text) { return Store(ParseList<Color>(text, ParseColor), field); });
}

void Binder::operator()(std::string_view name, std::vector<Sprite>& field) {
  Read(name, "sprites",
       [&](std::string_view text) { return Store(ParseList<Sprite>(text, Assets::LoadSprite), field); });
}

void Binder::operator()(std::string_view name, std::vector<std::string>& field) {
  Read(name, "words", [&](std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    // An empty attribute empties the field, which FindNodes takes as a request for no nodes.
    field.assign(words.begin(), words.end());
    return true;
  });
}

// Returns the index of the attribute's text in `options`. An empty option keeps its index but
// cannot be chosen: with "left", "" and "right", the text "right" gives 2, and the message names
// only the other two.
int Binder::Choice(std::string_view name, std::span<const std::string_view> options, int fallback) {
  if (!Has(name)) return fallback;
  std::string expected = "one of";
  for (const std::string_view option : options) {
    if (!option.empty()) expected.append(" ").append(option);
  }
  auto match = options.end();
  Read(name, expected, [&](std::string_view text) {
    match = std::ranges::find(options, text);
    return !text.empty() && match != options.end();
  });
  // `match` is valid here, since the attribute exists and `Read` throws for text that is not an
  // option.
  return static_cast<int>(match - options.begin());
}

std::vector<Node*> Binder::FindNodes(std::string_view name, Want want) {
  // The name doubles as the default id. An attribute of that name replaces it with its own list,
  // so `icon="badge star"` looks for `badge` and `star` instead.
  std::vector<std::string> ids{std::string(name)};
  const bool redirected = Has(name);
  (*this)(name, ids);

  const auto isTaken = [&](const Match& match) { return std::ranges::find(taken, match.node) != taken.end(); };
  std::vector<Match> matches;
  for (const std::string& id : ids) {
    std::vector<Match> named;
    if (id == ".") {
      // A single dot means the binder's own node, at depth 0 and so ahead of anything below it.
      named.push_back({node, 0});
    } else {
      Collect(*node, id, 1, named);
    }
    // Drops nodes already claimed while a free one remains. If all are claimed they stay, so that
    // components can share a node.
    if (!std::ranges::all_of(named, isTaken)) std::erase_if(named, isTaken);
    matches.insert(matches.end(), named.begin(), named.end());
  }
  // An optional node becomes required once the layout names an id for it, so a misspelt id is
  // reported.
  const bool required = want == Want::One || want == Want::All || (redirected && !ids.empty());
  if (matches.empty() && required) {
    Fail(fmt::format("<{}> needs a node with the id '{}'", element.tag, ids.empty() ? name : ids.front()));
  }

  if (!matches.empty() && (want == Want::One || want == Want::OneIfAny)) {
    // The shallowest match wins, and among equals the first one found.
    matches = {*std::ranges::min_element(matches, {}, &Match::depth)};
  }
  std::vector<Node*> nodes;
  for (const Match& match : matches) nodes.push_back(match.node);
  // Held back from `taken` until Finish, so one binder may find the same node under two names.
  found.insert(found.end(), nodes.begin(), nodes.end());
  return nodes;
}

// Cuts the first name off a list separated by commas. From "size, format.wrap" it returns "size",
// and the next call returns "wrap" and leaves the list empty.
std::string_view Binder::NextName(std::string_view& names) {
  const size_t comma = std::min(names.find(','), names.size());
  const std::string_view name = Trim(names.substr(0, comma));
  // The last name has no comma after it, so the length is capped at what is left.
  names.remove_prefix(std::min(comma + 1, names.size()));
  // "format.wrap" binds the attribute "wrap".
  const auto separator = std::find_if(name.rbegin(), name.rend(), [](char mark) { return mark == '.' || mark == '>'; });
  // The base of a reverse iterator lies just after the mark found, or at the start of the name
  // when there is none. "item->size" therefore gives "size".
  return {separator.base(), name.end()};
}

bool Binder::Has(std::string_view name) const { return element.FindAttribute(name) != nullptr; }

void Binder::Each(std::string_view tag, const std::function<void(Binder&)>& readChild) {
  for (const auto& child : element.children) {
    if (child->tag != tag) continue;
    // Marks the child as read, without which this binder's Finish would reject it.
    read.push_back(child.get());
    Binder binder(*child, node, taken);
    readChild(binder);
    // Checks the child's own attributes and claims its nodes before the next child is read.
    binder.Finish();
  }
}

void Binder::Fail(std::string_view fault) const { throw LayoutError(element.where, fault); }

void Binder::FailForMissingComponent(std::string_view name, std::string_view type) const {
  Fail(fmt::format("'{}' must be a {}", name, type));
}

void Binder::Finish() {
  const auto wasRead = [&](const void* part) { return std::ranges::find(read, part) != read.end(); };
  for (const Attribute& attribute : element.attributes) {
    if (wasRead(&attribute)) continue;
    throw LayoutError(attribute.where, fmt::format("<{}> has no attribute '{}'", element.tag, attribute.name));
  }
  for (const auto& child : element.children) {
    // Only data children are checked here; others pass without having been read.
    if (!child->IsData() || wasRead(child.get())) continue;
    throw LayoutError(child->where, fmt::format("<{}> cannot hold <{}>", element.tag, child->tag));
  }
  // Reached only when nothing was rejected, so a failed element claims no nodes of its own.
  taken.insert(taken.end(), found.begin(), found.end());
}

}  // namespace pellor
