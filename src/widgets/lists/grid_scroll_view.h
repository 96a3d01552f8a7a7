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
 protected:
  void Bind(Binder& bind) override;
};

}  // namespace pellor
