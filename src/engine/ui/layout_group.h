#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pellor {

/// Places its node's active children, and again whenever they or their sizes change. In between they are free to be
/// tweened. Disable it to leave them alone.
class LayoutGroup : public Component {
 public:
  /// Arranges now, inner groups first.
  void Rebuild();

  Insets padding;
  Vec2 spacing{0};
  /// Where the children gather in spare room, from (0, 0) at the bottom left to (1, 1).
  Vec2 gravity{0.5f};
  /// Resizes the node around its children: a row's width, a column's or a grid's height.
  bool fit = false;

 protected:
  void Bind(Binder& bind) override;
  void OnEnable() override { Rebuild(); }
  /// How many of the children stand side by side.
  virtual int Columns(int childCount) const = 0;
  virtual int FitAxis() const { return 1; }

 private:
  void LateUpdate() override { RebuildIfChanged(); }
  void RebuildIfChanged();
  void Arrange();
  size_t Fingerprint() const;

  size_t arranged = 0;
};

class Row : public LayoutGroup {
  int Columns(int childCount) const override { return childCount; }
  int FitAxis() const override { return 0; }
};

class Column : public LayoutGroup {
  int Columns(int) const override { return 1; }
};

/// Rows of `columns` children from the top; a short last row follows `gravity`.
class Grid : public LayoutGroup {
 public:
  int columns = 3;

 private:
  void Bind(Binder& bind) override;
  int Columns(int) const override { return columns; }
};

}  // namespace pellor
