/*
 * Selects an item before scrolling or jumping to it. The shared context takes the new index before
 * the cells are refreshed, so that they redraw with the new selection, and an unchanged index
 * costs no refresh.
 */
#include "widgets/lists/loop_scroll_view.h"

namespace pellor {

PELLOR_COMPONENT(LoopScrollView);

float LoopScrollView::GetAlignment(Alignment alignment) {
  return alignment == Alignment::Upper ? 0 : alignment == Alignment::Lower ? 1 : 0.5f;
}

void LoopScrollView::UpdateSelection(int index) {
  if (std::exchange(context.SelectedIndex, index) != index) Refresh();
}

void LoopScrollView::ScrollTo(int index, float seconds, Ease ease, Alignment alignment) {
  UpdateSelection(index);
  RecyclingList::ScrollTo(index, seconds, ease, GetAlignment(alignment));
}

void LoopScrollView::JumpTo(int index, Alignment alignment) {
  UpdateSelection(index);
  RecyclingList::JumpTo(index, GetAlignment(alignment));
}

}  // namespace pellor
