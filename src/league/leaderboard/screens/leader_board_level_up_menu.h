#pragma once

#include <vector>

#include "engine/ui/picture.h"
#include "framework/ui/popup_menu_form.h"

namespace pellor {

/// Celebrates a new tier. Any touch goes on to the ladder.
class LeaderBoardLevelUpMenu final : public PopupMenuForm {
 public:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;
  void OnEscapeBtnClicked() override { OnClose(); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  std::vector<Ref<Node>> effectObjs;
  Ref<Picture> levelImage;
  float delayTime = 0;
};

}  // namespace pellor
