#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "widgets/lists/scroll_column.h"

namespace pellor {

/// A vertical list whose rows have their own heights and exist as nodes only near the viewport. The layout `ScrollArea`
/// is one. Its form adds rows, calls `OnInit`, and then `OnUpdate` every frame until `OnReset` or `OnRelease`.
class ScrollArea : public Component {
 public:
  using Column = std::unique_ptr<ScrollColumn>;

  /// Fits the area between the top and bottom paddings of its parent, centres `currentIndex` and spawns the rows.
  void OnInit();
  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  /// Empties the list and drops the listeners, the scroll view's too.
  void OnReset();
  /// Empties the list.
  void OnRelease() { Empty(&ScrollColumn::Release); }

  int Count() const { return static_cast<int>(columns.size()); }
  /// Null when out of range.
  ScrollColumn* At(int index) const { return index >= 0 && index < Count() ? columns[index].get() : nullptr; }
  void AddColumnFirst(Column column, bool refreshLayout = false);
  void AddColumnLast(Column column, bool refreshLayout = false) { Insert(Count(), std::move(column), refreshLayout); }
  bool AddColumnAfter(int index, Column column, bool refreshLayout = false);
  bool RemoveColumnByIndex(int index, bool refreshLayout = false);
  bool RemoveColumnByID(std::string_view id, bool refreshLayout = false);
  ScrollColumn* GetColumn(std::string_view columnName) const;
  std::vector<ScrollColumn*> GetColumns(std::string_view columnName) const;
  void Refresh();
  bool CheckSpawnComplete() const;
  void RefreshScrollColumnIndex();
  /// In `content`; an index outside the list gives the end of the rows on that side.
  Vec2 GetColumnLocalPosition(int index) const;

  /// The nominal row under the middle of the viewport, counted from 1.
  int GetViewportCenterIndex() const;
  /// Gives the normalized position that it scrolls to.
  float CenterTheTargetColumn(int targetIndex, float duration = 0, Ease ease = Ease::OutQuad);
  /// Scrolls down by a row's height, if that row lies below the middle.
  void AutoMoveScrollRect(int index, float columnHeight, float duration);
  void SetColumnCountDelta(int delta) { columnCountDelta = delta; }
  void SetCenterDelta(float delta) { centerVerticalDelta = delta; }

  /// The rows wholly in view once bands of these heights are kept clear at the view's top and bottom, and the clip
  /// that also hides the rest of a row that a band's edge would cut: against a band, the list ends at a whole row.
  struct WholeRows {
    /// Both -1 when no row fits.
    int first = -1, last = -1;
    Insets clip;
  };
  WholeRows FitWholeRows(float topBand, float bottomBand) const;

  /// Carries a spawned row to another place, shifting those between one by one. A move that is refused is logged,
  /// answers false and never calls back.
  bool DoPanelMove(int startIndex, int targetIndex, Owner owner, Action onMoved);
  void ExchangeTwoColumn(int startIndex, int targetIndex, float duration, Ease ease);

  Ref<ScrollView> scrollRect;
  Ref<Node> content;
  float AreaPaddingTop = 0, AreaPaddingBottom = 0;
  float ContentPaddingTop = 0, ContentPaddingBottom = 0;
  /// The nominal height of a row; 0 keeps every row spawned.
  float recycleWidth = 0;
  int currentIndex = 0;
  /// Rows kept spawned beyond those that fill the viewport.
  int columnCountDelta = 4;
  float centerVerticalDelta = 0;
  /// While set, spawned rows stay where animations put them.
  bool isShowingAnim = false;
  /// For each row inside, and outside, the window at every pass.
  Signal<> OnSpawnAction, OnUnspawnAction;

 protected:
  void Bind(Binder& bind) override;

 private:
  void Insert(int index, Column column, bool refreshLayout);
  void Empty(void (ScrollColumn::*dismiss)());
  void RefreshLayout();
  void ResizeContent();
  void ResetWindow();
  void SpawnPass();
  void ScrollTo(float position, float duration, Ease ease);
  Routine MoveRow(int startIndex, int targetIndex, Action onMoved);
  void EndMove();

  float ViewHeight() const { return scrollRect->GetNode()->Size().y; }
  float ScrollRange() const { return std::max(content->Size().y - ViewHeight(), 0.0f); }
  float Position() const { return scrollRect->NormalizedPosition().y; }

  std::vector<Column> columns;
  bool isInit = false;
  float lastVerticalNormalizedPosition = 1;
  int minIndex = 0, maxIndex = 0, maxColumnCount = 0;
  /// The row of a move, while a placeholder has its place in the list.
  Column travelling;
  Scope moving;
  Motion scrolling;
};

}  // namespace pellor
