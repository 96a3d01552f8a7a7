#pragma once

#include "engine/animation/particles.h"
#include "engine/ui/picture.h"
#include "framework/ui/ui_form.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/timers/countdown_timer.h"

namespace pellor {

/// The league's button on the home screen, with the player's rank and the time left. It is a form nested in the home
/// screen's, so its layout must leave it active.
class PersonRankEntrance final : public UIForm {
 public:
  /// Null while there is no home screen.
  static PersonRankEntrance* OnHomeScreen();

  /// Shows or hides the button, as the level and the league's state have it, and brings it up to date.
  void Refresh();
  void InitEntrance();
  /// Queues the flight of the last win's medals, if they have not flown yet.
  void FlyMedal();

  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDepthChanged(int, int) override {}

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void SetTimer();
  void ShowTermOver();
  void ShowRank();
  void OnClick();
  void ShowMultiplier(int streak, Color color);
  void OnMedalsStart();
  Routine ReceiveMedals();

  Ref<Text> rankText, tagText;
  Ref<DelayButton> entranceBtn;
  Ref<CountdownTimer> countdownTimer;
  Ref<Node> tagTransform, mainImageTransform, claimText, rankBadge;
  Ref<Particles> reachEffect;
  Ref<Picture> cupImage, bgImage;
  bool countdownOver = false;
};

}  // namespace pellor
