/*
 * Keeps the reasons for blocking the board in a set and mirrors onto the node whether any is left.
 * Closing twice for one reason therefore needs a single Open.
 */
#include "board/play/touch_gate.h"

#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"
#include "widgets/guides/common_guide_menu.h"

namespace pellor {

TouchGate::TouchGate(Node* board) : board(board) { board->ignoresTouches = false; }

void TouchGate::Close(Reason reason) {
  reasons.insert(reason);
  board->ignoresTouches = true;
}

void TouchGate::Open(Reason reason) {
  reasons.erase(reason);
  board->ignoresTouches = !IsOpen();
}

bool TouchGate::Admits(const Button* clicked) const {
  const GameUIComponent& ui = *GameManager::UI;
  // A guide that is still loading already counts as a popup, so a click cannot slip in ahead of
  // it.
  const bool isUnderPopup = ui.TopForm(UIFormType::PopupUI) || ui.IsLoadingUIForm(TypeName<CommonGuideMenu>());
  const bool isGuided = clicked && clicked == guided && ui.HasUIForm<CommonGuideMenu>();
  return IsOpen() && (!isUnderPopup || isGuided);
}

}  // namespace pellor
