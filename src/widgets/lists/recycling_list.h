#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_motion.h"

namespace pellor {

/// What a list shares with its cells.
struct Context {
  int SelectedIndex = -1;
  Signal<int> OnCellClicked;
};

/// A cell of a recycling list, which shows one item after another.
class ListCell : public Component {
 public:
  /// Once, when the list has made the cell.
  virtual void Initialize() {}
  virtual void UpdateContent(int item) = 0;
  /// From 0, just out of view before the start, to 1, just past the end.
  virtual void UpdatePosition(float) {}

  /// The item's place in the list; -1 while the cell is spare.
  int Index = -1;
  Context* context = nullptr;
};

/// Scrolls any number of equally big items through as few copies of `cellTemplate` as fill its node.
class RecyclingList : public Component, public DragHandler {
 public:
  int DataCount() const { return static_cast<int>(items.size()); }
  void UpdateData(std::vector<int> newItems);
  /// Gives every cell in view its item again.
  void Refresh() { Arrange(true); }
  /// The cells that show an item.
  std::vector<ListCell*> VisibleCells() const;

  /// `alignment` runs from 0, the start of the view, to 1, its end. An index out of range goes to the nearest end.
  void JumpTo(int index, float alignment);
  Motion ScrollTo(int index, float seconds, Ease ease, float alignment);
  /// The first item in view, with the fraction of it that has scrolled past.
  double Position() const { return offset / Pitch() * columns; }

  float PaddingTop() const { return paddingTop; }
  float PaddingBottom() const { return paddingBottom; }
  float Spacing() const { return spacing; }
  /// Each lays the list out again at once.
  void SetPaddingTop(float value);
  void SetPaddingBottom(float value);
  void SetSpacing(float value);

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  /// Along the scrolling axis.
  float cellSize = 100;
  float sensitivity = 1;
  bool draggable = true;
  /// Comes to rest on a whole item, at most one away from where the finger left it.
  bool snap = false;
  /// The item that the list has begun to snap to.
  Signal<int> onSnap;

 protected:
  void Bind(Binder& bind) override;
  void OnDisable() override { dragging = false; }
  /// Keeps the offset inside the list's new extent.
  void Relayout();

  Context context;
  /// Items side by side, and the gap between them.
  int columns = 1;
  float crossSpacing = 0;

 private:
  void LateUpdate() override;
  void Arrange(bool refresh);
  void Place(ListCell& cell, int index) const;
  void SnapTo(int line);
  void Stop();

  double Pitch() const { return std::max(cellSize + spacing, 1.0f); }
  int Lines() const { return (DataCount() + columns - 1) / columns; }
  float ViewSize() const { return node->Size()[horizontal ? 0 : 1]; }
  ScrollMotion::Range Travel() const;
  double OffsetOf(int index, float alignment) const;
  /// How far the pointer lies along the list.
  double Along(const PointerEvent& event) const;

  Ref<ListCell> cellTemplate;
  std::vector<Ref<ListCell>> cells;
  std::vector<int> items;
  float paddingTop = 0, paddingBottom = 0, spacing = 0;
  bool horizontal = false;

  ScrollMotion motion;
  Motion scrolling;
  double offset = 0, arrangedOffset = 0, grabOffset = 0;
  float arrangedViewSize = 0;
  int snappedLine = 0;
  bool dragging = false;
};

}  // namespace pellor
