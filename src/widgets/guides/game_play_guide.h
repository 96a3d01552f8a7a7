#pragma once

#include "framework/ui/ui_form.h"

namespace pellor {

/// The first level's tutorial: a hand taps three tiles in turn until the player touches the screen. Its user data is a
/// `std::vector<Vec2>` of their world positions. `GameRuleLine` shows beside it.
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

  Ref<Node> hand;
  std::vector<Vec2> points;
};

}  // namespace pellor
