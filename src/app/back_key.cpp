/*
 * Offers one press of the back key to the screens in a fixed order: loading, the quit question,
 * rewards, the top popup, the top centre screen, then the board or the way out. The first that
 * applies takes the press, and later ones do not see it.
 */
#include "app/back_key.h"

#include "app/features/features.h"
#include "board/play/pellor_panel.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {
namespace {

bool IsVisible(const UIForm* form) { return form && form->GetNode()->ActiveInHierarchy(); }

}  // namespace

void HandleBackKey() {
  GameUIComponent& ui = *GameManager::UI;
  if (IsVisible(ui.GetUIForm("LoadingMenu"))) return;
  if (UIForm* quit = ui.GetUIForm("TopSureQuitPanel"); IsVisible(quit)) return quit->Hide();
  if (RewardsFeature::TakeBackKey()) return;

  if (UIForm* popup = ui.TopForm(UIFormType::PopupUI); IsVisible(popup)) {
    // With a guide popup on top, the press goes to the win panel if the UI has one, and otherwise
    // to the guide itself.
    UIForm* levelWon = popup->IsGuide ? ui.GetUIForm("GameWellDonePanel") : nullptr;
    return (levelWon ? levelWon : popup)->OnEscapeBtnClicked();
  }
  // A centre screen that is present but inactive still uses up the press. A guide does not, and
  // lets it fall through to the board.
  if (UIForm* screen = ui.TopForm(UIFormType::CenterUI); screen && !screen->IsGuide) {
    if (IsVisible(screen)) screen->OnEscapeBtnClicked();
    return;
  }
  if (!ui.HasUIForm("PellorPanel")) return ui.ShowUIForm("TopSureQuitPanel");
  if (const PellorPanel* board = ui.GetUIForm<PellorPanel>(); !board || !board->IsOutcomePending()) {
    ui.ShowUIForm("GameSettingPanel");
  }
}

}  // namespace pellor
