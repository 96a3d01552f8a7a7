#pragma once

#include "engine/animation/skeleton.h"
#include "engine/text/text.h"
#include "framework/ui/ui_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// A button to the ladder, with the player's rank, for nesting in another form. It hides until there is a rank.
class LeaderBoardEntrance final : public UIForm {
 public:
  void UpdateRank();

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<Skeleton> icon;
  Ref<Text> rankText;
  Ref<DelayButton> entranceBtn;
};

}  // namespace pellor
