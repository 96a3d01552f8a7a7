#pragma once

#include "engine/ui/button.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {

/// A veil with a spinner that holds the screen while something is waited for. After a few seconds a tap lifts it.
class LoadingMenu final : public UIForm {
 public:
  void OnShow(const UserData& userData) override;
  void OnHide() override;
  void OnClose() override;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> loadingTip;
  Ref<Button> blackBG;
};

}  // namespace pellor
