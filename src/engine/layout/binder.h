#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

/// Binds fields by their own names: `BIND(Exit_Btn, title, delayTime);`
#define BIND(...) bind.Fields(#__VA_ARGS__, __VA_ARGS__)

namespace pellor {

struct Element;

/// Fills a component's fields from its layout element.
///
/// A value (number, flag, text, vector, colour, sprite, enumerator) comes from the attribute of that name and keeps its
/// default without one. A `Ref` is the descendant with that id, or a component on it, and must exist; an attribute of
/// that name can point it at another id, or at "." for the component's own node. A list of `Ref`s is every descendant
/// with that id. Nodes that a nested component has taken are chosen last.
class Binder {
 public:
  Binder(const Element& element, Node* node, std::vector<const Node*>& taken);

  void operator()(std::string_view name, bool& field);
  void operator()(std::string_view name, int& field);
  void operator()(std::string_view name, float& field);
  void operator()(std::string_view name, std::string& field);
  /// "x y", or one number for both.
  void operator()(std::string_view name, Vec2& field);
  /// "#rrggbb" or "#rrggbbaa".
  void operator()(std::string_view name, Color& field);
  /// "left top right bottom", "sides ends", or one number for all.
  void operator()(std::string_view name, Insets& field);
  void operator()(std::string_view name, Sprite& field);
  /// Lists are separated by spaces.
  void operator()(std::string_view name, std::vector<float>& field);
  void operator()(std::string_view name, std::vector<Color>& field);
  void operator()(std::string_view name, std::vector<Sprite>& field);
  void operator()(std::string_view name, std::vector<std::string>& field);

  template <class Enum>
  requires std::is_enum_v<Enum>
  void operator()(std::string_view name, Enum& field) {
    field = static_cast<Enum>(Choice(name, kEnumNames<Enum>, static_cast<int>(field)));
  }
  template <class T>
  void operator()(std::string_view name, Ref<T>& field) {
    field = Take<T>(name, FindNodes(name, Want::One).front());
  }
  template <class T>
  void operator()(std::string_view name, std::vector<Ref<T>>& field) {
    for (Node* match : FindNodes(name, Want::All)) field.emplace_back(Take<T>(name, match));
  }
  /// Leaves the field as it is when there is no such node.
  template <class T>
  void Optional(std::string_view name, Ref<T>& field) {
    for (Node* match : FindNodes(name, Want::OneIfAny)) field = Take<T>(name, match);
  }
  template <class T>
  void Optional(std::string_view name, std::vector<Ref<T>>& field) {
    for (Node* match : FindNodes(name, Want::AllIfAny)) field.emplace_back(Take<T>(name, match));
  }

  /// `names` is separated by commas. Use it through `BIND`.
  template <class... Field>
  void Fields(std::string_view names, Field&... fields) {
    ((*this)(NextName(names), fields), ...);
  }

  bool Has(std::string_view name) const;
  /// Calls `readChild` with a binder for each data child with this tag.
  void Each(std::string_view tag, const std::function<void(Binder&)>& readChild);
  /// Throws a `LayoutError` at this element.
  [[noreturn]] void Fail(std::string_view fault) const;

 private:
  friend class LayoutBuilder;
  enum class Want { One, OneIfAny, All, AllIfAny };

  template <class T>
  T* Take(std::string_view name, Node* match) const {
    if constexpr (std::is_same_v<T, Node>) {
      return match;
    } else {
      T* component = match->GetComponent<T>();
      if (!component) FailForMissingComponent(name, TypeName<T>());
      return component;
    }
  }

  template <class Parse>
  void Read(std::string_view name, std::string_view expected, Parse parse);
  static std::string_view NextName(std::string_view& names);
  int Choice(std::string_view name, std::span<const std::string_view> options, int fallback);
  std::vector<Node*> FindNodes(std::string_view name, Want want);
  [[noreturn]] void FailForMissingComponent(std::string_view name, std::string_view type) const;
  /// Takes the nodes found, and throws for an attribute or data child that nothing has read.
  void Finish();

  const Element& element;
  Node* node;
  std::vector<const Node*>& taken;
  std::vector<const Node*> found;
  std::vector<const void*> read;
};

}  // namespace pellor
