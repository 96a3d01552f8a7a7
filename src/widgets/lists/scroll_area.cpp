/*
 * Lays rows of differing heights out in `content` and spawns those between `minIndex` and
 * `maxIndex`. OnInit() sizes the content, scrolls to `currentIndex` and opens that window;
 * OnUpdate() shifts it as the view scrolls, and SpawnPass() then spawns, places or unspawns the
 * rows. The window and the centring count in nominal rows of `recycleWidth`, while the placing
 * adds up real heights. Normalized positions run from 1 at the top to 0 at the bottom. A move
 * takes its row out of `columns` and leaves a placeholder there until the row arrives.
 */
#include "widgets/lists/scroll_area.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/layout/binder.h"
#include "framework/sound/sound_extension.h"

namespace pellor {

PELLOR_COMPONENT(ScrollArea);

namespace {

constexpr float kFollowSeconds = 0.2f;
constexpr float kPauseBeforeMove = 0.5f;
constexpr float kQuickestShift = 0.07f;
constexpr int kTravellingOrder = 10;

/// Keeps a travelling row's room in the list.
class Placeholder final : public ScrollColumn {
 public:
  using ScrollColumn::ScrollColumn;
  // Never calls back, so SpawnPass() does not try to place a node that the placeholder lacks.
  void Spawn(Spawned) override {}
  void Unspawn() override {}
  void Refresh() override {}
};

// Timing of a move over `distance` rows, which must not be 0. Three rows take 0.3 s each at an
// even pace, 0.9 s in all; ten rows take 1.5 s and slow down towards the end.
struct MovePace {
  explicit MovePace(int distance)
      : distance(distance),
        step(distance < 4    ? 0.3f
             : distance <= 7 ? 0.25f
                             : 0.15f),
        ease(distance <= 7 ? Ease::Linear : Ease::OutQuad) {}

  float Total() const { return step * static_cast<float>(distance); }
  /// A long move starts fast, so its first shifts must be quick too.
  float Shift(int rowsLeft) const {
    if (ease == Ease::Linear) return step;
    // For ten rows the first shift, with 9 left, takes about 0.077 s and the last, with 0 left,
    // about 0.143 s.
    return Lerp(kQuickestShift, step, 1 - static_cast<float>(rowsLeft + 1) / static_cast<float>(distance + 1));
  }

  int distance;
  float step;
  Ease ease;
};

}  // namespace

void ScrollArea::Bind(Binder& bind) {
  BIND(scrollRect, content, AreaPaddingTop, AreaPaddingBottom, ContentPaddingTop, ContentPaddingBottom, recycleWidth,
       columnCountDelta);
}

void ScrollArea::OnInit() {
  node->Stretch({.top = AreaPaddingTop, .bottom = AreaPaddingBottom});
  recycleWidth = std::max(recycleWidth, 0.0f);
  // The content needs its height before the centring, which divides by the scroll range.
  ResizeContent();
  lastVerticalNormalizedPosition = CenterTheTargetColumn(currentIndex);
  ResetWindow();
  SpawnPass();
  scrollRect->SetEnabled(true);
  scrollRect->draggable = isInit = true;
}

void ScrollArea::OnUpdate(float, float) {
  if (!isInit || recycleWidth <= 0 || ScrollRange() <= 0) return;
  const float recycleValue = recycleWidth / ScrollRange();
  // Rows scrolled down since the window last shifted, negative when going up. With rows of 100 and
  // a range of 1000, going from 1 to 0.78 gives 2.2: the window follows, and the stored position
  // becomes 0.8, so that the remaining 0.2 still counts next time.
  const float rows = (lastVerticalNormalizedPosition - Position()) / recycleValue;
  if (rows < 1 && rows >= -1) return;
  lastVerticalNormalizedPosition -= recycleValue * std::nearbyint(rows);
  const int center = GetViewportCenterIndex() - 1;
  minIndex = std::max(0, center - maxColumnCount / 2);
  // May equal Count(), one past the last row, as SpawnPass() visits existing rows only.
  maxIndex = std::min(Count(), center + maxColumnCount / 2);
  SpawnPass();
}

void ScrollArea::OnReset() {
  scrollRect->onValueChanged.Clear();
  scrollRect->SetEnabled(false);
  OnSpawnAction.Clear();
  OnUnspawnAction.Clear();
  Empty(&ScrollColumn::Unspawn);
}

// Dismisses each row through `dismiss`, a travelling one included. The move and the scroll must
// stop before the row returns to `columns`, and EndMove() must run while the rows still have their
// nodes, to reset their sorting order and allow dragging again. The list is already empty when the
// first row is dismissed.
void ScrollArea::Empty(void (ScrollColumn::*dismiss)()) {
  isInit = false;
  moving.Cancel();
  scrolling.Kill();
  if (travelling) columns.push_back(std::move(travelling));
  EndMove();
  for (const Column& column : std::exchange(columns, {})) (*column.*dismiss)();
}

void ScrollArea::AddColumnFirst(Column column, bool refreshLayout) {
  columns.insert(columns.begin(), std::move(column));
  if (refreshLayout) RefreshLayout();
}

bool ScrollArea::AddColumnAfter(int index, Column column, bool refreshLayout) {
  if (!At(index)) return false;
  Insert(index + 1, std::move(column), refreshLayout);
  return true;
}

// Without `refreshLayout` neither the content's height nor the window follows, so many rows can be
// added before one OnInit(). The rows' own `index` is not renumbered either way;
// RefreshScrollColumnIndex() does that.
void ScrollArea::Insert(int index, Column column, bool refreshLayout) {
  columns.insert(columns.begin() + index, std::move(column));
  if (!refreshLayout) return;
  RefreshLayout();
  AutoMoveScrollRect(index, At(index)->Height(), kFollowSeconds);
}

bool ScrollArea::RemoveColumnByIndex(int index, bool refreshLayout) {
  if (!At(index)) return false;
  At(index)->Release();
  columns.erase(columns.begin() + index);
  if (refreshLayout) RefreshLayout();
  return true;
}

bool ScrollArea::RemoveColumnByID(std::string_view id, bool refreshLayout) {
  // An unknown id gives Count(), which RemoveColumnByIndex() turns down as out of range.
  return RemoveColumnByIndex(static_cast<int>(std::ranges::find(columns, id, &ScrollColumn::ID) - columns.begin()),
                             refreshLayout);
}

ScrollColumn* ScrollArea::GetColumn(std::string_view columnName) const {
  const std::vector<ScrollColumn*> matches = GetColumns(columnName);
  return matches.empty() ? nullptr : matches.front();
}

std::vector<ScrollColumn*> ScrollArea::GetColumns(std::string_view columnName) const {
  std::vector<ScrollColumn*> matches;
  for (const Column& column : columns) {
    if (column->ColumnName() == columnName) matches.push_back(column.get());
  }
  return matches;
}

void ScrollArea::Refresh() {
  for (const Column& column : columns) column->Refresh();
}

bool ScrollArea::CheckSpawnComplete() const { return std::ranges::all_of(columns, &ScrollColumn::CheckSpawnComplete); }

void ScrollArea::RefreshScrollColumnIndex() {
  for (int index = 0; index < Count(); ++index) columns[index]->index = index;
}

Vec2 ScrollArea::GetColumnLocalPosition(int index) const {
  if (index >= Count()) return {0, ContentPaddingBottom - content->Size().y};
  float depth = ContentPaddingTop;
  // Half of the row's own height leads to its centre: a padding of 10 and rows of 100 and 60 put
  // row 1 at -140.
  for (int row = 0; row <= index; ++row) depth += columns[row]->Height() / (row == index ? 2 : 1);
  return {0, -depth};
}

ScrollArea::WholeRows ScrollArea::FitWholeRows(float topBand, float bottomBand) const {
  const Node& view = *scrollRect->GetNode();
  const Rect bounds = view.LocalRect();
  const float ceiling = bounds.max.y - topBand, floor = bounds.min.y + bottomBand;
  WholeRows fit;
  // The top of the first row in the view's coordinates; y falls from row to row.
  float top = view.CanvasToLocal(content->ToCanvas().Apply({0, -ContentPaddingTop})).y;
  float firstTop = ceiling, lastBottom = floor;
  constexpr float kSlack = 0.5f;
  for (int index = 0; index < Count(); ++index) {
    const float bottom = top - At(index)->Height();
    // The slack keeps a row that lies flush with an edge from being lost to rounding.
    if (top <= ceiling + kSlack && bottom >= floor - kSlack) {
      if (fit.first < 0) fit.first = index, firstTop = top;
      fit.last = index;
      lastBottom = bottom;
    }
    top = bottom;
  }
  // A side without a band is the list's own edge, which may cut a row.
  if (topBand > 0) fit.clip.top = bounds.max.y - std::min(firstTop, ceiling);
  if (bottomBand > 0) fit.clip.bottom = std::max(lastBottom, floor) - bounds.min.y;
  return fit;
}

void ScrollArea::RefreshLayout() {
  ResizeContent();
  ResetWindow();
  SpawnPass();
}

void ScrollArea::ResizeContent() {
  float height = ContentPaddingTop + ContentPaddingBottom;
  for (const Column& column : columns) height += column->Height();
  content->SetSize({content->Size().x, height});
  // A new height changes the normalized position without any scrolling, which OnUpdate() would
  // otherwise take for rows gone by.
  lastVerticalNormalizedPosition = Position();
}

void ScrollArea::ResetWindow() {
  minIndex = 0;
  maxIndex = Count() - 1;
  maxColumnCount = Count();
  if (recycleWidth <= 0) return;

  // A view of 500 with rows of 100 and a delta of 4 gives 5 in view and 9 in the window. In a list
  // of 30, `currentIndex` 0 opens rows 0 to 7, 10 opens 6 to 14, and 28 opens 23 to 29.
  const int inView = static_cast<int>(std::ceil(ViewHeight() / recycleWidth));
  maxColumnCount = inView + columnCountDelta;
  if (currentIndex <= inView / 2) {
    maxIndex = inView + columnCountDelta / 2;
  } else if (currentIndex + inView / 2 >= Count()) {
    minIndex = Count() - columnCountDelta / 2 - inView;
  } else {
    minIndex = currentIndex - maxColumnCount / 2;
    maxIndex = currentIndex + maxColumnCount / 2;
  }
}

void ScrollArea::SpawnPass() {
  float top = ContentPaddingTop;
  for (int index = 0; index < Count(); ++index) {
    ScrollColumn* column = At(index);
    const float center = top + column->Height() / 2;
    top += column->Height();
    if (index < minIndex || index > maxIndex) {
      column->Unspawn();
      OnUnspawnAction.Emit();
      continue;
    }
    // Rows that already have an instance are called back too, with false, and so move to their
    // current place. During a move only new instances are placed, since tweens are shifting the
    // others.
    column->Spawn([this, column, center](bool isNew) {
      if (!isShowingAnim || isNew) column->Instance()->SetLocalPosition({0, -center});
      column->Instance()->SetActive(true);
      OnSpawnAction.Emit();
    });
  }
}

int ScrollArea::GetViewportCenterIndex() const {
  if (recycleWidth <= 0) return 1;
  const float depth = (1 - Position()) * ScrollRange() + ViewHeight() / 2 - ContentPaddingTop;
  // Half a row is added so that rounding gives a count from 1: a depth of 210 or 290 in rows of
  // 100 gives 3.
  return static_cast<int>(std::nearbyint(depth / recycleWidth + 0.5f));
}

float ScrollArea::CenterTheTargetColumn(int targetIndex, float duration, Ease ease) {
  // How far to scroll from the top to bring the row's nominal middle to the view's. Row 10 of 100
  // each in a view of 500 needs 800, which in a range of 2000 is position 0.6. Clamping stops rows
  // near either end at the list's edge.
  const float depth = ContentPaddingTop + (static_cast<float>(targetIndex) + 0.5f) * recycleWidth - ViewHeight() / 2;
  const float position = ScrollRange() > 0 ? Clamp01(centerVerticalDelta + 1 - depth / ScrollRange()) : 1;
  ScrollTo(position, duration, ease);
  return position;
}

void ScrollArea::AutoMoveScrollRect(int index, float columnHeight, float duration) {
  if (GetViewportCenterIndex() >= index || Position() <= 0 || ScrollRange() <= 0) return;
  ScrollTo(Position() - columnHeight / ScrollRange(), duration, Ease::OutQuad);
}

void ScrollArea::ScrollTo(float position, float duration, Ease ease) {
  // Killing the old scroll runs its OnKill, which may allow dragging, so this must come before
  // dragging is turned off below.
  scrolling.Kill();
  if (duration <= 0) return scrollRect->SetVerticalPosition(position);
  scrollRect->draggable = false;
  scrolling = Tween(this).Value(Position(), position, duration,
                                [this](float value) { scrollRect->SetVerticalPosition(value); });
  scrolling.SetEase(ease).OnKill(this, [this] { scrollRect->draggable = !travelling; });
}

bool ScrollArea::DoPanelMove(int startIndex, int targetIndex, Owner owner, Action onMoved) {
  if (startIndex == targetIndex) {
    Log::Error("Can not move to the same index");
  } else if (!At(targetIndex)) {
    // One move runs at a time, and the row needs a node to carry; the next branch refuses both
    // cases under its one message.
    Log::Error("Target index out of range");
  } else if (travelling || !At(startIndex) || !At(startIndex)->Instance()) {
    Log::Error("Start index out of range");
  } else {
    Launch(moving,
           MoveRow(startIndex, targetIndex, onMoved ? Guarded(std::move(owner), std::move(onMoved)) : Action()));
    return true;
  }
  return false;
}

// Moves the gap, held by the placeholder, one place at a time: from 2 to 5 it swaps with 3, 4 and
// 5, whose rows end up at 2, 3 and 4. Outside `columns` the travelling row is out of reach of
// SpawnPass(), which could otherwise unspawn it as the view scrolls. The view scrolls for as long
// as the row travels, with the same ease.
Routine ScrollArea::MoveRow(int startIndex, int targetIndex, Action onMoved) {
  isShowingAnim = true;
  scrollRect->draggable = false;
  travelling =
      std::exchange(columns[startIndex], std::make_unique<Placeholder>(this, At(startIndex)->Height(), startIndex));
  travelling->Instance()->sortingOrder = kTravellingOrder;
  RefreshScrollColumnIndex();
  const MovePace pace(std::abs(targetIndex - startIndex));
  co_await Seconds(kPauseBeforeMove);

  CenterTheTargetColumn(targetIndex, pace.Total(), pace.ease);
  const Motion journey = Tween(travelling->Instance())
                             .MoveTo(GetColumnLocalPosition(targetIndex), pace.Total())
                             .SetEase(pace.ease)
                             .OwnedBy(moving);
  const int direction = targetIndex > startIndex ? 1 : -1;
  for (int gap = startIndex; gap != targetIndex; gap += direction) {
    const int next = gap + direction;
    // A row that the view has already left behind will never spawn, and is shifted unseen.
    const auto onItsWay = [&] {
      return !At(next)->CheckSpawnComplete() ||
             (scrolling.Active() && (direction > 0 ? next > maxIndex : next < minIndex));
    };
    while (!At(next)->Instance() && onItsWay()) co_await NextFrame();

    std::swap(columns[gap], columns[next]);
    travelling->index = next;
    travelling->Refresh();
    SoundExtension::PlayAudio(SoundType::FPX_Champion_Stage_1);
    // After the swap the shifted row is at `gap` and the placeholder at `next`.
    const float seconds = pace.Shift(std::abs(next - targetIndex));
    co_await Tween(At(gap)->Instance())
        .MoveTo(GetColumnLocalPosition(gap), seconds)
        .SetEase(Ease::Linear)
        .OwnedBy(moving);
  }
  co_await journey;

  // Overwrites the placeholder and empties `travelling`, which lets DoPanelMove() accept another
  // move. EndMove() needs the row back in `columns` to reset its sorting order.
  columns[targetIndex] = std::move(travelling);
  RefreshScrollColumnIndex();
  Refresh();
  EndMove();
  Invoke(onMoved);
}

void ScrollArea::EndMove() {
  isShowingAnim = false;
  scrollRect->draggable = true;
  for (const Column& column : columns) {
    if (column->Instance()) column->Instance()->sortingOrder = 0;
  }
}

void ScrollArea::ExchangeTwoColumn(int startIndex, int targetIndex, float duration, Ease ease) {
  if (!At(startIndex) || !At(targetIndex)) return;
  // Swapped first, because the positions below add up heights in the new order.
  std::swap(columns[startIndex], columns[targetIndex]);
  std::swap(At(startIndex)->index, At(targetIndex)->index);
  for (const int index : {startIndex, targetIndex}) {
    ScrollColumn* column = At(index);
    Tween(column->Instance())
        .MoveTo(GetColumnLocalPosition(index), duration)
        .SetEase(ease)
        .OnComplete(column, [column] { column->Refresh(); });
  }
}

}  // namespace pellor
