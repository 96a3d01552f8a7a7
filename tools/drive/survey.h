#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// What a player can see on the screen right now.
namespace pellor {

struct VisibleNode {
  /// Whether a touch on its middle would reach a control of its own that is ready for one.
  bool Tappable() const;

  Node* node;
  /// The part that shows, from the screen's top left corner.
  Rect pixels;
};

struct VisibleForm {
  Node* node;
  std::string className;
};

/// In drawing order.
std::vector<VisibleNode> VisibleNodes();
/// The topmost whose path ends with `id`.
std::optional<VisibleNode> FindVisibleNode(std::string_view id);
/// Forms and reward panels, topmost last. Those nested in another come before their host.
std::vector<VisibleForm> VisibleForms();

bool IsFormOrPanel(const Component& component);

}  // namespace pellor
