/*
 * Shows a long list through a few cells, cloned on demand and handed from item to item. Drags,
 * coasting, the wheel and tweens change just `offset`; LateUpdate() sees that it differs from
 * `arrangedOffset` and calls Arrange(), which fills and places the cells. Jumps, new data and new
 * paddings arrange at once. Starting a drag ends a tween and the reverse, and coasting runs only
 * without either.
 */
#include "widgets/lists/recycling_list.h"

#include "engine/core/time.h"
#include "engine/layout/binder.h"

namespace pellor {
namespace {

constexpr float kSnapSeconds = 0.3f;
/// A flick of this speed turns a whole page.
constexpr double kPageTurnSpeed = 600;

}  // namespace

void RecyclingList::Bind(Binder& bind) {
  node->clips = node->catchesTouches = true;
  BIND(cellTemplate, cellSize, paddingTop, paddingBottom, spacing, horizontal, sensitivity, draggable, snap,
       motion.elastic, node->clips);
  cellTemplate->GetNode()->SetActive(false);
}

void RecyclingList::UpdateData(std::vector<int> newItems) {
  items = std::move(newItems);
  offset = std::min(offset, Travel().max);
  Refresh();
}

std::vector<ListCell*> RecyclingList::VisibleCells() const {
  std::vector<ListCell*> visible;
  for (const Ref<ListCell>& cell : cells) {
    if (cell->Index >= 0) visible.push_back(cell.Get());
  }
  return visible;
}

ScrollMotion::Range RecyclingList::Travel() const {
  // The last line has no gap after it, hence the subtraction: 10 lines of 100 with a spacing of 10
  // take 1090, so a view of 500 can travel 590.
  return {0, std::max(paddingTop + Lines() * Pitch() - spacing + paddingBottom - ViewSize(), 0.0)};
}

// In a view of 500 with cells of 100, alignment 0.5 leaves 200 above the item, so one that starts
// at 500 gives the offset 300.
double RecyclingList::OffsetOf(int index, float alignment) const {
  const double start = paddingTop + index / columns * Pitch();
  // The first item keeps its padding in view.
  return std::clamp(index <= 0 ? 0 : start - (ViewSize() - cellSize) * alignment, 0.0, Travel().max);
}

// A velocity left standing would set the list coasting again once a tween ends.
void RecyclingList::Stop() {
  scrolling.Kill();
  motion.velocity = 0;
}

void RecyclingList::JumpTo(int index, float alignment) {
  Stop();
  dragging = false;
  offset = OffsetOf(index, alignment);
  Arrange(false);
}

Motion RecyclingList::ScrollTo(int index, float seconds, Ease ease, float alignment) {
  Stop();
  dragging = false;
  const auto apply = [this, from = offset, to = OffsetOf(index, alignment)](float t) {
    offset = std::lerp(from, to, double{t});
  };
  return scrolling = Tween(this).Value(0, 1, seconds, apply).SetEase(ease);
}

void RecyclingList::SnapTo(int line) {
  // In this order an empty list, where the last line is -1, still gives 0.
  snappedLine = std::max(std::min(line, Lines() - 1), 0);
  ScrollTo(snappedLine * columns, kSnapSeconds, Ease::OutCubic, 0.5f);
  onSnap.Emit(snappedLine * columns);
}

double RecyclingList::Along(const PointerEvent& event) const {
  const Vec2 point = node->CanvasToLocal(event.position);
  return (horizontal ? -point.x : point.y) * sensitivity;
}

void RecyclingList::OnDragBegin(const PointerEvent& event) {
  dragging = draggable;
  // Keeps the grabbed point under the finger: offset 300 grabbed at 120 gives 180, so moving to
  // 150 gives 330.
  grabOffset = offset - Along(event);
  if (dragging) Stop();
}

void RecyclingList::OnDrag(const PointerEvent& event) {
  if (dragging && draggable) offset = motion.Follow(grabOffset + Along(event), Travel(), ViewSize());
}

void RecyclingList::OnDragEnd(const PointerEvent&) {
  if (!std::exchange(dragging, false) || !snap) return;
  // A flick adds at most half a line before rounding: 2.1 lines settle on 2, but on 3 with a full
  // flick. The velocity must be read before SnapTo() clears it.
  const double flick = std::clamp(motion.velocity / kPageTurnSpeed, -1.0, 1.0) / 2;
  SnapTo(static_cast<int>(std::lround(offset / Pitch() + flick)));
}

void RecyclingList::OnWheel(float notches) {
  if (!draggable || dragging || notches == 0) return;
  if (snap) {
    // Notches during a snap count on from its target, so that quick ones add up.
    const int from = scrolling.Active() ? snappedLine : static_cast<int>(std::lround(offset / Pitch()));
    return SnapTo(from + (notches < 0 ? 1 : -1));
  }
  scrolling.Kill();
  motion.PushByWheel(-notches);
}

void RecyclingList::LateUpdate() {
  if (dragging) {
    // Needs the previous `arrangedOffset`, so it must run before Arrange() overwrites it.
    motion.Track(offset - arrangedOffset, Time::UnscaledDelta());
  } else if (!scrolling.Active()) {
    offset = motion.Coast(offset, Travel(), Time::UnscaledDelta());
  }
  if (offset != arrangedOffset || ViewSize() != arrangedViewSize) Arrange(false);
}

void RecyclingList::SetPaddingTop(float value) {
  paddingTop = value;
  Relayout();
}

void RecyclingList::SetPaddingBottom(float value) {
  paddingBottom = value;
  Relayout();
}

void RecyclingList::SetSpacing(float value) {
  spacing = value;
  Relayout();
}

void RecyclingList::Relayout() {
  offset = std::clamp(offset, 0.0, Travel().max);
  Arrange(false);
}

void RecyclingList::Arrange(bool refresh) {
  arrangedOffset = offset;
  arrangedViewSize = ViewSize();
  // Lines scrolled past, with a fraction. A pitch of 100, a view of 250 and an offset of 130 give
  // 1.3, so with one column `first` is 1, `end` is 4 and items 1 to 3 are shown.
  const double start = (offset - paddingTop) / Pitch();
  const int first = std::max(static_cast<int>(std::floor(start)), 0) * columns;
  const int end = std::min(static_cast<int>(std::ceil(start + ViewSize() / Pitch())) * columns, DataCount());

  while (std::ssize(cells) < end - first) {
    Node* model = cellTemplate->GetNode();
    ListCell* cell = cells.emplace_back(model->Clone(model->Parent())->GetComponent<ListCell>()).Get();
    cell->context = &context;
    cell->Initialize();
  }
  // Item i always has cell i modulo their number, so that scrolling refills only the cell that comes into view.
  const int count = static_cast<int>(cells.size());
  // With 4 cells, items 5 to 8 sit in cells 1, 2, 3 and 0; moving on to items 6 to 9 refills just
  // cell 1.
  for (int index = first; index < first + count; ++index) {
    ListCell& cell = *cells[index % count];
    const bool changed = std::exchange(cell.Index, index < end ? index : -1) != index;
    cell.GetNode()->SetActive(index < end);
    if (index >= end) continue;
    if (changed || refresh) cell.UpdateContent(items[index]);
    Place(cell, index);
  }
}

void RecyclingList::Place(ListCell& cell, int index) const {
  Node& placed = *cell.GetNode();
  const Rect view = placed.Parent()->LocalRect();
  const auto along = static_cast<float>(paddingTop + index / columns * Pitch() + cellSize / 2 - offset);
  // Centres the columns on the view's axis: three columns get the factors -1, 0 and 1, two get
  // -0.5 and 0.5.
  const float across = (static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2) *
                       (placed.Size()[horizontal ? 1 : 0] + crossSpacing);
  const Vec2 center = horizontal ? Vec2(view.min.x + along, view.Center().y - across)
                                 : Vec2(view.Center().x + across, view.max.y - along);
  placed.SetLocalPosition(center - placed.LocalRect().Center());
  cell.UpdatePosition((along + cellSize / 2) / (ViewSize() + cellSize));
}

}  // namespace pellor
