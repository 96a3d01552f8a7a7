/*
 * Reads a grid's column count and cross spacing from its layout, and fails the binding below one
 * column.
 */
#include "widgets/lists/grid_scroll_view.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(GridFancyCell);
PELLOR_COMPONENT(GridScrollView);

void GridScrollView::Bind(Binder& bind) {
  LoopScrollView::Bind(bind);
  BIND(columns, crossSpacing);
  if (columns < 1) bind.Fail("a grid needs at least one column");
}

}  // namespace pellor
