/*
 * Builds a list of consecutive numbers for tests, in which each cell keeps the last number it was
 * given, so that a test can read what the cell shows.
 */
#pragma once

#include <numeric>

#include "engine/layout/layouts.h"
#include "widgets/lists/loop_scroll_view.h"

namespace pellor {

struct NumberCell : ListCell {
  void UpdateContent(int number) override { item = number; }
  // Stays -1 until the first update, as no entry does.
  int item = -1;
};
PELLOR_COMPONENT(NumberCell);

/// The numbers from 0, in a view 1000 tall with cells of 200.
inline LoopScrollView* MakeNumberList(int count) {
  auto* list = Layouts::InstantiateText("list", R"(<LoopScrollView size="1000" cellSize="200">
      <ListRow id="cellTemplate" class="NumberCell" size="1000 200"/></LoopScrollView>)",
                                        nullptr)
                   ->GetComponent<LoopScrollView>();
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  list->UpdateData(std::move(numbers));
  return list;
}

}  // namespace pellor
