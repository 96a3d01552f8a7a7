#pragma once

#include <vector>

#include "engine/ui/slider.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/game_ui_component.h"
#include "league/leaderboard/screens/leader_board_level_panel.h"
#include "widgets/timers/clock_bar.h"

namespace pellor {

/// The ladder of tiers, with the player's avatar beside theirs. After a promotion the avatar climbs a rung, and the
/// ladder closes by itself to pay for it.
class LeaderBoardMainMenu final : public UIForm {
 public:
  void OnShowInit() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnPause() override;
  void OnResume() override;
  void OnClose() override;
  void OnEscapeBtnClicked() override { OnClose(); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Routine ShowLevelUp();
  void SetLocks(int tier);
  float HeightOf(int tier) const { return LeaderBoardLevelPanels.at(tier)->GetNode()->LocalPosition().y; }
  float ProgressOf(int tier) const;

  std::vector<Ref<LeaderBoardLevelPanel>> LeaderBoardLevelPanels;
  std::vector<Ref<Node>> LockImages;
  Ref<DelayButton> CloseButton, HelpButton;
  Ref<ClockBar> Clock;
  Ref<GlyphonLocalize> TopDescribe;
  Ref<Slider> ProgressSlider;
  Ref<Picture> Head;
  Ref<Node> headTransform;
  bool isShowingAnim = false;
};

}  // namespace pellor
