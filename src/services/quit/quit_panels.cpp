/*
 * Wires the buttons of three quit questions, each of which ends the application through the same
 * Quit. Bind finds the child components first; OnInit then uses them, attaching handlers under
 * `opening`, before it passes on to the base class.
 */
#include "services/quit/quit_panels.h"

#include "engine/core/application.h"
#include "engine/tween/tween.h"
#include "framework/ui/popup_menu_form.h"

namespace pellor {
namespace {

void Quit() { Application::Instance().Quit(); }

}  // namespace

PELLOR_COMPONENT(SureQuitPanel);
PELLOR_COMPONENT(TopSureQuitPanel);
PELLOR_COMPONENT(QuitGameManager);

void SureQuitPanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(Quit_Btn);
}

void SureQuitPanel::OnInit(const UserData& userData) {
  Quit_Btn->OnInit(opening, Quit);
  ClosablePopup::OnInit(userData);
}

void TopSureQuitPanel::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(Close_Btn, Quit_Btn, Root_Parent);
}

void TopSureQuitPanel::OnInit(const UserData& userData) {
  Close_Btn->OnInit(opening, [this] { Hide(); });
  Quit_Btn->OnInit(opening, Quit);
  UIForm::OnInit(userData);
}

void TopSureQuitPanel::OnShow(const UserData& userData) {
  // A spring cut short by a quick reopening may have left the node at another size, so it starts
  // again from 1.
  Tween(Root_Parent).Kill();
  Root_Parent->scale = Vec2(1);
  Tween(Root_Parent).ScaleThrough({kPopupSpringOver, kPopupSpringUnder, kPopupSpringBack});
  UIForm::OnShow(userData);
}

void QuitGameManager::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(quitButton, closeButton);
}

void QuitGameManager::OnInit(const UserData& userData) {
  quitButton->onClick.Set(opening, [this] { OnQuitButtonClick(); });
  closeButton->onClick.Set(opening, [this] { OnClose(); });
  PopupMenuForm::OnInit(userData);
}

void QuitGameManager::OnQuitButtonClick() { Quit(); }

// The close button comes here too, so the form is hidden whoever asks for the close.
void QuitGameManager::OnClose() {
  Hide();
  PopupMenuForm::OnClose();
}

}  // namespace pellor
