#pragma once

#include "framework/ui/game_ui_component.h"
#include "league/screens/rank_climb.h"
#include "league/screens/ranking_list.h"
#include "widgets/timers/clock_bar.h"

namespace pellor {

/// The ranking of a running term. When the player's rank has changed since it was last seen, their row starts in its
/// old place and moves.
class PersonRankMenu final : public UIForm {
 public:
  void OnShowInit() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;
  void OnEscapeBtnClicked() override { OnClose(); }

  /// Shows the player under their new name.
  void OnNameSet();

  /// Carries the last row of a full group to the top.
  void ExchangePanel();
  void ShowTextPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition);
  /// Rushes the list past the pinned row, which then lands on that row.
  Routine ShowScrollUpAnim(int targetIndex);
  float GetSpeed(float progress) const { return Climb(0).GetSpeed(progress); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void SetPanels();
  Routine Enter();
  void MoveOwnRow();
  void ChangeName();
  void OnPlayButtonClick();
  RankClimb Climb(int targetIndex) const;

  Ref<RankingList> ranking;
  Ref<DelayButton> closeButton, playButton, infoButton;
  Ref<ClockBar> clock;
  Ref<Node> NoInternetPanel, cachedTransform, bgImage;
  float maxSpeed = 0.02f;
  bool isShowUpAnim = false;
  /// As the list was built; a read may change it meanwhile.
  int shownRank = 0;
};

}  // namespace pellor
