/*
 * Arranges a node's children in lines and repeats it when a fingerprint of their sizes and order
 * changes. `Columns` decides how many share a line, which is all that sets rows, columns and grids
 * apart besides the axis they fit. `Arrange` measures the lines, resizes the node if asked, then
 * places the items from the top down.
 */
#include "engine/ui/layout_group.h"

#include <bit>
#include <span>

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(Row);
PELLOR_COMPONENT(Column);
PELLOR_COMPONENT(Grid);

namespace {

bool TakesPart(const Node& child) { return child.ActiveSelf() && !child.ignoresLayout; }

struct Line {
  std::span<Node* const> items;
  Vec2 size{0};
};

}  // namespace

void LayoutGroup::Bind(Binder& bind) { BIND(padding, spacing, gravity, fit); }

void Grid::Bind(Binder& bind) {
  LayoutGroup::Bind(bind);
  BIND(columns);
}

void LayoutGroup::Rebuild() {
  const std::vector<LayoutGroup*> groups = node->GetComponentsInChildren<LayoutGroup>();
  // Backwards, so that inner groups have their final size before an outer one measures them.
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    if (*group != this && (*group)->Enabled()) (*group)->RebuildIfChanged();
  }
  Arrange();
}

void LayoutGroup::RebuildIfChanged() {
  if (Fingerprint() != arranged) Arrange();
}

size_t LayoutGroup::Fingerprint() const {
  uint64_t hash = 0;
  // The rotation makes order count, so swapping two children changes the result.
  const auto mix = [&](uint64_t value) { hash = (std::rotl(hash, 23) ^ value) * 0x9E3779B97F4A7C15u; };
  mix(std::bit_cast<uint64_t>(node->Size()));
  mix(std::bit_cast<uint64_t>(spacing));
  for (int index = 0; index < node->ChildCount(); ++index) {
    const Node* child = node->Child(index);
    if (!TakesPart(*child)) continue;
    mix(reinterpret_cast<uintptr_t>(child));
    mix(std::bit_cast<uint64_t>(child->sizeDelta));
    // A new child at a freed one's address has yet to be placed.
    mix(child->anchoredPosition == Vec2(0));
  }
  return hash;
}

void LayoutGroup::Arrange() {
  std::vector<Node*> items = node->Children();
  std::erase_if(items, [](const Node* child) { return !TakesPart(*child); });
  // At least 1, for a grid with 0 columns would never move the loop below forward.
  const auto perLine = static_cast<size_t>(std::max(Columns(static_cast<int>(items.size())), 1));

  std::vector<Line> lines;
  Vec2 total{0, items.empty() ? 0 : -spacing.y};
  for (size_t first = 0; first < items.size(); first += perLine) {
    Line line{std::span(items).subspan(first, std::min(perLine, items.size() - first)), {-spacing.x, 0}};
    for (const Node* item : line.items) {
      line.size = {line.size.x + spacing.x + item->Size().x, std::max(line.size.y, item->Size().y)};
    }
    total = {std::max(total.x, line.size.x), total.y + spacing.y + line.size.y};
    lines.push_back(line);
  }
  // Comes before `room` is taken, which depends on the new size.
  if (fit) {
    Vec2 size = node->Size();
    size[FitAxis()] = (total + padding.Total())[FitAxis()];
    node->SetSize(size);
  }

  const Rect room = node->LocalRect().Inset(padding);
  // Gravity shares out the spare height: with 300 of room, 200 of lines and a gravity of 0.5, the
  // first line starts 50 below the top.
  float top = room.max.y - (room.Size().y - total.y) * (1 - gravity.y);
  for (const Line& line : lines) {
    float left = room.min.x + (room.Size().x - line.size.x) * gravity.x;
    for (Node* item : line.items) {
      const Vec2 size = item->Size();
      const float bottom = top - line.size.y + (line.size.y - size.y) * gravity.y;
      // The local position is that of the pivot, hence the step from the bottom left corner.
      item->SetLocalPosition(Vec2(left, bottom) + size * item->pivot);
      left += size.x + spacing.x;
    }
    top -= line.size.y + spacing.y;
  }
  // Taken last, because it covers the size and positions just set; an earlier one would differ at
  // the next check and arrange everything again.
  arranged = Fingerprint();
}

}  // namespace pellor
