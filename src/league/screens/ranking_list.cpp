/*
 * Runs the scrolling ranking and the pinned copy of the player's row. Build lays the rows out
 * hidden and locks dragging; Show, SlideIn or MoveOwnRow then waits for the rows to spawn, plays
 * its part and ends in Settle, which unlocks dragging and starts following the scroll. The
 * routines and the scroll listener belong to the `showing` scope, so cancelling it in Hold or
 * Close stops them together. Bubbles are opened by events from the rows and hidden by the next
 * touch.
 */
#include "league/screens/ranking_list.h"

#include "engine/layout/binder.h"
#include "framework/events/event_component.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/leader_board_rank_scroll_column.h"
#include "league/screens/league_look.h"

namespace pellor {

PELLOR_COMPONENT(RankingList);

namespace {

// A row comes in from x = 1100, runs 20 past its place to the left, then settles at 0.
constexpr float kSlideStartX = 1100;
constexpr float kSlideOvershootX = -20;
constexpr float kSlideInterval = 0.1f;
constexpr float kBottomEdge = 0, kTopEdge = 1;
constexpr float kHalfRow = LeaderBoardRankScrollColumn::kHeight / 2;
/// A pinned row and the gap that sets it apart from the list.
constexpr float kPinnedBand = LeaderBoardRankScrollColumn::kHeight + 18;

}  // namespace

RankRows RankingList::ListedRows() {
  RankRows rows = League().RankDatas();
  // A named player with a score of 0 is dropped too; the order of those who stay is unchanged.
  std::erase_if(rows, [](const PersonRankData& row) { return row.Name.empty() || row.Score < 1; });
  return rows;
}

void RankingList::Bind(Binder& bind) { BIND(scrollArea, myRankPanel, promptBox, textPromptBox, pinnedGap); }

void RankingList::Open(Owner opening) {
  HideBubbles();
  myRankPanel->GetNode()->SetActive(false);
  Emphasize(*textPromptBox->promptText, kGreenEmphasis);
  EventComponent& events = *GameManager::Event;
  events.Subscribe(opening, CommonEventType::ShowPersonRankRewardPromptBox, [this](const CommonEventArgs& args) {
    // The arguments are read by position, so their order must match the Fire calls in
    // PersonRankPanelManager: rank, direction, point.
    promptBox->Init(League().RewardsOf(args.Get<int>(0).value()));
    promptBox->ShowPromptBox(args.Get<PromptBoxShowDirection>(1).value(), args.Get<Vec2>(2).value());
  });
  events.Subscribe(opening, CommonEventType::ShowPersonRankTextPromptBox, [this](const CommonEventArgs& args) {
    ShowTextPromptBox(args.Get<PromptBoxShowDirection>(0).value(), args.Get<Vec2>(1).value());
  });
}

void RankingList::Build(const RankRows& rows, int centredRow, std::optional<int> ownIndex) {
  // Clears the last build first, so the count below starts from an empty list.
  Close();
  for (const PersonRankData& row : rows) {
    // The count before adding is the row's position from 0. If the player is third and `ownIndex`
    // is 8, their column sits at position 2 but carries index 8.
    const int index = row.IsSelf() && ownIndex ? *ownIndex : scrollArea->Count();
    auto column = std::make_unique<LeaderBoardRankScrollColumn>(scrollArea.Get(), row, index);
    if (row.IsSelf()) {
      // Taken before the move below, after which `column` is empty and the list owns the object.
      myScrollColumn = column.get();
      myRankPanel->InitPanel(row);
    }
    scrollArea->AddColumnLast(std::move(column));
  }
  scrollArea->currentIndex = centredRow;
  scrollArea->OnInit();
  scrollArea->content->SetActive(false);
  Hold();
}

void RankingList::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  scrollArea->OnUpdate(elapseSeconds, realElapseSeconds);
  if (Input::Instance().TouchBegan()) HideBubbles();
}

void RankingList::Close() {
  // Cancelled before the list is reset, so no routine or scroll listener is left to reach for its
  // columns.
  showing.Cancel();
  scrollArea->OnReset();
  myRankPanel->OnReset();
  myRankPanel->GetNode()->SetActive(false);
  PinTo(kBottomEdge);
}

void RankingList::Hold() {
  showing.Cancel();
  scrollArea->scrollRect->draggable = false;
}

void RankingList::Show() { Launch(showing, Appear()); }

void RankingList::SlideIn() { Launch(showing, Slide()); }

void RankingList::MoveOwnRow(int targetIndex, Action onArrived) {
  Launch(showing, Carry(targetIndex, std::move(onArrived)));
}

Routine RankingList::Reveal() {
  co_await Until([this] { return scrollArea->CheckSpawnComplete(); });
  scrollArea->content->SetActive(true);
}

Routine RankingList::Appear() {
  co_await Reveal();
  Settle();
}

Routine RankingList::Slide() {
  co_await Reveal();
  scrollArea->isShowingAnim = true;
  std::vector<Ref<Node>> panels;
  for (int index = 0; index < scrollArea->Count(); ++index) {
    // Columns without an instance have nothing on screen to slide, so they are passed over.
    if (Node* panel = scrollArea->At(index)->Instance()) panels.emplace_back(panel);
  }
  // A pass of its own, before the first wait: moved aside one at a time, the later rows would
  // stand in full view until their turn came.
  for (const Ref<Node>& panel : panels) panel->SetLocalPosition({kSlideStartX, panel->LocalPosition().y});
  for (const Ref<Node>& panel : panels) {
    Tween slide(panel);
    slide.Sequence()
        .Append(slide.MoveXTo(kSlideOvershootX, 0.5f).SetEase(Ease::InCubic))
        .Append(slide.MoveXTo(0, 0.2f).SetEase(Ease::InOutCubic));
    // A slide lasts 0.7 s but the next starts after 0.1 s, so up to seven rows move at once.
    co_await Seconds(kSlideInterval);
  }
  scrollArea->isShowingAnim = false;
  Settle();
}

Routine RankingList::Carry(int targetIndex, Action onArrived) {
  co_await Reveal();
  // Holds its own copy of `onArrived`, as it may be called after this routine has ended.
  const Action arrive = [this, onArrived] {
    Settle();
    Invoke(onArrived);
  };
  const std::optional<int> start = OwnIndex();
  const bool possible = start && *start != targetIndex && scrollArea->At(targetIndex);
  // A refused move arrives at once, so the list is always settled and the caller told.
  if (!possible || !scrollArea->DoPanelMove(*start, targetIndex, showing, arrive)) arrive();
}

void RankingList::Settle() {
  // Called by hand once, since the listener set next runs only when the scroll position changes.
  ShowMyRankPanel();
  scrollArea->scrollRect->onValueChanged.Set(showing, [this](Vec2) { ShowMyRankPanel(); });
  scrollArea->scrollRect->draggable = true;
}

void RankingList::ShowMyRankPanel() {
  const std::optional<int> own = OwnIndex();
  if (!own) return;
  const Rect view = node->LocalRect();
  const Vec2 onCanvas = scrollArea->content->ToCanvas().Apply(scrollArea->GetColumnLocalPosition(*own));
  // The row's place is carried from the content's space through the canvas into this node's, where
  // it can be compared with `view`.
  const float y = node->CanvasToLocal(onCanvas).y;
  // The two edges differ: below counts as soon as the row's lower edge would be cut, above only
  // once its middle has passed the top.
  const bool above = y > view.max.y, below = y < view.min.y + kHalfRow;
  if (above || below) PinTo(above ? kTopEdge : kBottomEdge);
  myRankPanel->GetNode()->SetActive(above || below);
  // The pinned row has a place of its own: the list stops at the last whole row short of it, so it covers no row and
  // shows no half of one.
  const ScrollArea::WholeRows fit = scrollArea->FitWholeRows(above ? kPinnedBand : 0, below ? kPinnedBand : 0);
  // Must follow PinTo, which clears the inset when it pins to the bottom.
  scrollArea->scrollRect->GetNode()->clipInset = fit.clip;
  // The dots stand for rows that lie between the list's last whole row and the pinned one, and only when there are any.
  const ScrollColumn* nearest = scrollArea->At(above ? fit.first : fit.last);
  // With the player at index 12 and the last whole row at 9, rows 10 and 11 are skipped and the
  // dots show; with that row at 11 they do not.
  const bool skipped = !nearest || std::abs(myScrollColumn->index - nearest->index) > 1;
  pinnedGap->SetActive((above || below) && skipped);
  pinnedGap->anchorMin.y = pinnedGap->anchorMax.y = above ? kTopEdge : kBottomEdge;
  const float cut = above ? fit.clip.top : fit.clip.bottom;
  // Halfway between the pinned row's inner edge and the list's cut: for a row height of 100 and a
  // cut of 140, the dots sit 120 in from the edge, downwards at the top and upwards at the bottom.
  pinnedGap->anchoredPosition = {0, (above ? -1 : 1) * (cut + LeaderBoardRankScrollColumn::kHeight) / 2};
}

void RankingList::PinTo(float edge) {
  Node& panel = *myRankPanel->GetNode();
  panel.anchorMin.y = panel.anchorMax.y = edge;
  // Half a row inwards from the edge, so the whole row lies inside the view.
  panel.anchoredPosition = {0, edge == kTopEdge ? -kHalfRow : kHalfRow};
  if (edge == kBottomEdge) {
    scrollArea->scrollRect->GetNode()->clipInset = {};
    pinnedGap->SetActive(false);
  }
}

void RankingList::ShowTextPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition) {
  textPromptBox->ShowPromptBox(direction, worldPosition);
}

void RankingList::HideBubbles() {
  promptBox->HidePromptBox();
  textPromptBox->HidePromptBox();
}

std::optional<int> RankingList::OwnIndex() const {
  for (int index = 0; index < scrollArea->Count(); ++index) {
    // Compared by identity, because a column's `index` can be the one given to Build instead of
    // its position.
    if (scrollArea->At(index) == myScrollColumn.Get()) return index;
  }
  return std::nullopt;
}

}  // namespace pellor
