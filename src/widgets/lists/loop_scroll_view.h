#pragma once

#include "widgets/lists/recycling_list.h"

namespace pellor {

enum class Alignment { Upper, Middle, Lower };

/// A recycling list with a selected item, which its cells can see, and a way for them to report a click.
class LoopScrollView : public RecyclingList {
 public:
  static float GetAlignment(Alignment alignment);

  void OnCellClicked(Owner owner, std::function<void(int)> callback) {
    context.OnCellClicked.Set(std::move(owner), std::move(callback));
  }
  /// Refreshes the cells if that is a change.
  void UpdateSelection(int index);
  /// Both select the item.
  void ScrollTo(int index, float seconds, Ease ease, Alignment alignment = Alignment::Middle);
  void JumpTo(int index, Alignment alignment = Alignment::Middle);
};

}  // namespace pellor
