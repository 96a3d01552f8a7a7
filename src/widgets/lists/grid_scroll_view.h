#pragma once

#include "widgets/lists/loop_scroll_view.h"

namespace pellor {

using GridContext = Context;

/// A grid cell that shows nothing of its item.
class GridFancyCell : public ListCell {
 public:
  void UpdateContent(int) override {}
};

/// The looping list with `columns` items to a row.
class GridScrollView : public LoopScrollView {
 public:
  /// Between rows, and between the items of a row. Each lays the grid out again at once.
  float SpacingY() const { return Spacing(); }
  void SetSpacingY(float value) { SetSpacing(value); }
  float SpacingX() const { return crossSpacing; }
  void SetSpacingX(float value) {
    crossSpacing = value;
    Relayout();
  }

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace pellor
