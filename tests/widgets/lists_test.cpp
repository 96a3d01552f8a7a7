/*
 * Exercises two recycling lists: `LoopScrollView`, through a list of numbers, and `ScrollArea`,
 * through rows made here. The tests jump, swipe, pad or move rows, then check which cells exist
 * and where they stand. `Shown` reads the items of the first kind, while `MakeArea` and `Play` set
 * up and drive the second. The limits on cell counts matter as much as the positions, since a list
 * must not create a cell for each of its items.
 */
#include "engine/scene/scene.h"
#include "support/finger.h"
#include "support/framework_fixture.h"
#include "support/near.h"
#include "widgets/lists/scroll_area.h"
#include "widgets/number_list.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<int> Shown(const RecyclingList& list) {
  std::vector<int> items;
  // The cast is unchecked and relies on the list coming from `MakeNumberList`.
  for (const ListCell* cell : list.VisibleCells()) items.push_back(static_cast<const NumberCell*>(cell)->item);
  return items;
}

class ListTest : public FrameworkTest {
 protected:
  struct Row : PooledColumn {
    // The ID is the index at creation, so after a move it still tells which row this was.
    Row(ScrollArea* area, int index) : PooledColumn(area, 100, index, "Card", "Rows", std::to_string(index)) {}
    void Refresh() override {}
  };

  /// Rows of 100 in a view of 1000.
  ScrollArea* MakeArea(int rows, int centered) {
    auto* area =
        Layouts::InstantiateText("area", R"(<Node size="1000"><ScrollArea recycleWidth="100"/></Node>)", nullptr)
            ->GetComponentInChildren<ScrollArea>();
    for (int index = 0; index < rows; ++index) area->AddColumnLast(std::make_unique<Row>(area, index));
    area->currentIndex = centered;
    area->OnInit();
    Play(*area, 0.1f);
    return area;
  }
  void Play(ScrollArea& area, float seconds) {
    for (; seconds > 0; seconds -= kFrame) {
      // The area is updated by hand before each frame, so tests must let time pass through `Play`
      // for it to advance.
      area.OnUpdate(kFrame, kFrame);
      RunFrames();
    }
  }
  static size_t Spawned(const ScrollArea& area) {
    // Counts active nodes only, so hidden ones kept for reuse do not add to it.
    return std::ranges::count_if(area.content->Children(), &Node::ActiveSelf);
  }
};

TEST_F(ListTest, AHugeListHoldsOnlyTheCellsInViewAndPlacesThemExactly) {
  LoopScrollView* list = MakeNumberList(22223);
  list->JumpTo(22000, Alignment::Middle);
  EXPECT_THAT(Shown(*list), UnorderedElementsAre(21998, 21999, 22000, 22001, 22002));
  // Cells are 200 apart and y grows upwards: item 21998 stands at exactly 400, with no rounding
  // despite the large index.
  for (const ListCell* cell : list->VisibleCells())
    EXPECT_EQ(cell->GetNode()->LocalPosition().y, (22000 - cell->Index) * 200);

  Swipe(*engine, {0, -400}, {0, 400}, 10);
  RunSeconds(4);
  EXPECT_GT(list->Position(), 22005);
  // Cells that leave the view are used again, so a long scroll does not pile up nodes.
  EXPECT_LE(list->GetNode()->ChildCount(), 7);
}

TEST_F(ListTest, EmptyAndShortListsAndWildIndicesDoNoHarm) {
  for (const int count : {0, 2}) {
    LoopScrollView* list = MakeNumberList(count);
    list->snap = true;
    // Neither 99 nor the -5 below exists in a list of none or two, and both must end at position
    // 0.
    list->JumpTo(99, Alignment::Lower);
    list->ScrollTo(-5, 0.2f, Ease::Linear);
    Swipe(*engine, {0, -400}, {0, 400}, 10);
    RunSeconds(1);
    EXPECT_EQ(list->Position(), 0);
    EXPECT_EQ(std::ssize(Shown(*list)), count);

    ScrollArea* area = MakeArea(count, 99);
    EXPECT_EQ(area->CenterTheTargetColumn(-5), 1);
    // With two rows, index 2 is the first past the end.
    EXPECT_FALSE(area->RemoveColumnByIndex(2, true));
    EXPECT_EQ(Spawned(*area), count);
    area->recycleWidth = 0;
    EXPECT_EQ(area->GetViewportCenterIndex(), 1);
  }
  EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(ListTest, AFlickTurnsOnePageOfASnappingList) {
  LoopScrollView* list = MakeNumberList(10);
  list->cellSize = 1000;
  list->snap = true;
  // The swipe covers 150 of a page of 1000, so rounding to the nearest page would fall back to 0.
  // The speed of the flick has to turn it.
  Swipe(*engine, {0, 0}, {0, 150}, 5);
  RunSeconds(1);
  EXPECT_THAT(Shown(*list), ElementsAre(1));
}

TEST_F(ListTest, PaddingAndSpacingLayTheListOutAgainAtOnce) {
  LoopScrollView* list = MakeNumberList(10);
  list->JumpTo(0, Alignment::Upper);
  const auto y = [list](int item) {
    for (const ListCell* cell : list->VisibleCells())
      if (cell->Index == item) return cell->GetNode()->LocalPosition().y;
    // An item out of view gets a height that no real cell has, so a comparison with it fails.
    return 1e9f;
  };
  const float first = y(0), second = y(1);
  // No frame runs between the change and the check, so the setter itself must lay the cells out
  // again.
  list->SetPaddingTop(50);
  EXPECT_FLOAT_EQ(y(0), first - 50);
  list->SetSpacing(30);
  // The difference is negative because item 1 is below item 0: a gap of -200 becomes -230.
  EXPECT_FLOAT_EQ(y(1) - y(0), second - first - 30);

  list->JumpTo(9, Alignment::Lower);
  list->SetPaddingBottom(0);
  list->SetSpacing(0);
  EXPECT_THAT(Shown(*list), UnorderedElementsAre(5, 6, 7, 8, 9));
}

TEST_F(ListTest, ALongRowMoveEndsWithEveryRowInItsPlace) {
  ScrollArea* area = MakeArea(200, 190);
  bool moved = false;
  ASSERT_TRUE(area->DoPanelMove(190, 1, area, [&] { moved = true; }));
  Play(*area, 40);
  ASSERT_TRUE(moved);
  EXPECT_EQ(area->At(1)->ID(), "190");
  // Taking row 190 out and putting it at 1 shifts the rows between by one, so the old 189 ends at
  // 190.
  EXPECT_EQ(area->At(190)->ID(), "189");
  // The view has followed the row to the top, where ten rows of 100 fill its 1000.
  for (int index = 0; index < 10; ++index) {
    ASSERT_TRUE(area->At(index)->Instance());
    EXPECT_THAT(area->At(index)->Instance()->LocalPosition(), IsNear(area->GetColumnLocalPosition(index)));
  }
  EXPECT_LE(Spawned(*area), 15);
  EXPECT_TRUE(area->scrollRect->draggable);
}

TEST_F(ListTest, AMoveIsRefusedWithBadEndsAndLeavesNothingWhenCutShort) {
  ExpectError("Can not move to the same index");
  ExpectError("Start index out of range");
  ExpectError("Target index out of range");
  ScrollArea* area = MakeArea(50, 40);
  // The last pair has both ends in range and is refused as well. An error other than the three
  // named would fail the test.
  for (const auto& [start, target] : {std::pair(40, 40), {40, 50}, {-1, 3}, {0, 3}})
    EXPECT_FALSE(area->DoPanelMove(start, target, area, {}));

  // Taken before the move, while the row surely still has its node, to look at it after the
  // release.
  Node* travelling = area->At(40)->Instance();
  area->DoPanelMove(40, 30, area, [] { ADD_FAILURE(); });
  Play(*area, 1);
  area->OnRelease();
  // Running on after the release would bring out a callback or a row that the unfinished move
  // still had waiting.
  Play(*area, 5);
  EXPECT_EQ(Spawned(*area), 0);
  // The node outlives its row and may serve another, so it must not keep the order it was raised
  // to while travelling.
  EXPECT_EQ(travelling->sortingOrder, 0);
  EXPECT_FALSE(area->isShowingAnim);
}

}  // namespace
}  // namespace pellor
