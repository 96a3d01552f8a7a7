#pragma once

#include "league/screens/person_rank_panel_manager.h"
#include "player/slots/item_prompt_box.h"
#include "widgets/lists/scroll_area.h"

namespace pellor {

/// The group as a scrolling list, with the bubbles that explain its rows. While the player's row is out of view, a copy
/// of it is pinned to the edge that it left by.
class RankingList final : public Component {
 public:
  /// The players that a list shows: those with a name and a point, best first.
  static RankRows ListedRows();

  /// Answers the rows' buttons for as long as `opening` lasts.
  void Open(Owner opening);
  /// Lays the rows out unseen, around `centredRow`. Each row shows its place in the list as its rank, except the
  /// player's when `ownIndex` gives it another.
  void Build(const RankRows& rows, int centredRow = 0, std::optional<int> ownIndex = {});
  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  void Close();

  /// These show the rows of the last `Build` once they are ready, and then let the list scroll.
  void Show();
  void SlideIn();
  /// `onArrived` also runs when there is no such place, and so no move.
  void MoveOwnRow(int targetIndex, Action onArrived);

  void ShowTextPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition);
  /// Keeps the pinned row where it is, for an animation that moves it by itself, until the next `Show`.
  void Hold();

  Ref<ScrollArea> scrollArea;
  Ref<PersonRankPanelManager> myRankPanel;

 private:
  void Bind(Binder& bind) override;
  Routine Reveal();
  Routine Appear();
  Routine Slide();
  Routine Carry(int targetIndex, Action onArrived);
  void Settle();
  void ShowMyRankPanel();
  void PinTo(float edge);
  void HideBubbles();
  std::optional<int> OwnIndex() const;

  Ref<ItemPromptBox> promptBox;
  Ref<TextPromptBox> textPromptBox;
  Ref<ScrollColumn> myScrollColumn;
  Ref<Node> pinnedGap;
  /// Owns the animation and the scroll listener of one `Build`.
  Scope showing;
};

}  // namespace pellor
