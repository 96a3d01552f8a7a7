/*
 * Dresses a popup for the current level's difficulty on each initialisation, then lets the base
 * form set itself up.
 */
#include "board/popups/level_popup.h"

#include "board/play/current_level.h"
#include "engine/layout/binder.h"

namespace pellor {

void LevelPopup::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(Title_Text, BgImage, Ribbon, BgSprites, RibbonSprites);
}

void LevelPopup::OnInit(const UserData& userData) {
  // Both lists need an entry for each difficulty, as at() throws beyond the end.
  BgImage->sprite = BgSprites.at(CurrentLevel::Difficulty());
  Ribbon->sprite = RibbonSprites.at(CurrentLevel::Difficulty());
  Title_Text->SetMaterialPreset(CurrentLevel::TitlePreset());
  PopupMenuForm::OnInit(userData);
}

}  // namespace pellor
