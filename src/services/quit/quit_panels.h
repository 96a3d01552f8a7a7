#pragma once

#include "services/closable_popup.h"

/// The questions asked before the game quits.
namespace pellor {

/// From the settings.
class SureQuitPanel final : public ClosablePopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> Quit_Btn;
};

/// From the back key. It is no popup, so that it can lie over anything.
class TopSureQuitPanel final : public UIForm {
 public:
  void OnShow(const UserData& userData) override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> Close_Btn, Quit_Btn;
  Ref<Node> Root_Parent;
};

/// The same question with silent buttons.
class QuitGameManager final : public PopupMenuForm {
 public:
  void OnClose() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnQuitButtonClick();

  Ref<Button> quitButton, closeButton;
};

}  // namespace pellor
