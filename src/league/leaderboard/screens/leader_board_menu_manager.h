#pragma once

#include "framework/ui/game_ui_component.h"
#include "league/screens/rank_climb.h"
#include "widgets/timers/clock_bar.h"

namespace pellor {

/// Shows the last win's climb through the simulated ranking. It cannot be left until the climb is over.
class LeaderBoardMenuManager final : public UIForm {
 public:
  void OnShowInit() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnEscapeBtnClicked() override { OnPlayButtonClick(); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void SetPanels();
  Routine ShowScrollUpAnim();
  void OnPlayButtonClick();

  Ref<ScrollArea> scrollArea;
  Ref<DelayButton> closeButton, playButton;
  Ref<PersonRankPanelManager> myRankPanel;
  Ref<ClockBar> clock;
  Ref<Picture> rankIcon;
  int lastRank = 0, currentRank = 0;
  bool isAnimFinished = false;
};

}  // namespace pellor
