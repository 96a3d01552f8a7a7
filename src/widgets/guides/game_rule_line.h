#pragma once

#include <vector>

#include "framework/ui/ui_form.h"

namespace pellor {

/// The first level's line that says how a level is won and lost. It comes with the tapping hand and stays after the
/// hand has gone, until its owner hides it at the first three alike. Its user data is the `std::vector<Vec2>` of the
/// hand's tiles, whose world positions it keeps clear of.
class GameRuleLine : public UIForm {
 public:
  void OnShow(const UserData& userData = {}) override;

 protected:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

 private:
  /// Above the tiles, or below them and the hand when the top of the screen has no room.
  void PlaceTip();

  Ref<Node> tip;
  std::vector<Vec2> points;
};

}  // namespace pellor
