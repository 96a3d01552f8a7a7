/*
 * Times one tick and draw of a list that scrolls back and forth without end, at two sizes.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "widgets/number_list.h"

namespace pellor {
namespace {

void ScrollingAList(benchmark::State& state) {
  Engine engine;
  DrawList drawList;
  LoopScrollView* list = MakeNumberList(static_cast<int>(state.range(0)));
  const int last = list->DataCount() - 1;
  // Starting 90 items before the end gives both sizes the same distance: 9 to 99 for 100 items,
  // 22132 to 22222 for 22,223.
  list->JumpTo(last - 90);
  list->RecyclingList::ScrollTo(last, 5, Ease::Linear, 1).SetLoops(kForever, LoopType::Yoyo);
  for (auto _ : state) {
    engine.Tick(1 / 60.0f);
    engine.Draw(drawList);
  }
  state.SetLabel("budget: 22,223 items cost at most 1.2 times 100");
}
BENCHMARK(ScrollingAList)->Arg(100)->Arg(22223)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellor
