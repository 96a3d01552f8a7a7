#pragma once

#include "framework/ui/ui_form.h"

namespace pellor {

/// The first level's tutorial: a hand taps three tiles in turn until the player touches the screen, under a line that
/// says how a level is won and lost. Its user data is a `std::vector<Vec2>` of their world positions.
class GamePlayGuide : public UIForm {
 public:
  /// Fired at once when the guide shows, for the behaviour record.
  struct Shown {};

  void OnShow(const UserData& userData = {}) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 protected:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

 private:
  Routine Demonstrate();
  /// Above the tiles, or below them and the hand when the top of the screen has no room.
  void PlaceTip();

  Ref<Node> hand, tip;
  std::vector<Vec2> points;
};

}  // namespace pellor
