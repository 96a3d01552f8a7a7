/*
 * Asks before a level is quit: closing just hides the menu, while quitting plays the panel's drop
 * and then runs the stored callback once.
 */
#include "league/screens/person_rank_lose_combo_menu.h"

#include <array>

namespace pellor {

PELLOR_COMPONENT(PersonRankLoseComboMenu);

namespace {

constexpr std::array kQuitTextMaterials{MaterialPresetName::LevelNormal, MaterialPresetName::LevelHard,
                                        MaterialPresetName::LevelSurpHard};

}  // namespace

void PersonRankLoseComboMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(closeBtn, quitBtn, personRankPanel, BgImage, Ribbon, BgSprites, RibbonSprites, Title_Text);
}

void PersonRankLoseComboMenu::OnInit(const UserData& userData) {
  personRankPanel->SetPanel();
  closeBtn->OnInit(opening, [this] { Hide(); });
  quitBtn->OnInit(opening, [this] { OnQuitButtonClick(); });
  // Without user data the difficulty is 0. The checked lookups below throw for a value outside
  // their tables.
  const int difficulty = userData.Or(0);
  Title_Text->SetMaterialPreset(kQuitTextMaterials.at(difficulty));
  BgImage->sprite = BgSprites.at(difficulty);
  Ribbon->sprite = RibbonSprites.at(difficulty);
  PopupMenuForm::OnInit(userData);
}

void PersonRankLoseComboMenu::SetOnQuitBtnClcked(Owner owner, Action callback) {
  onQuitBtnClickedCallback = Guarded(std::move(owner), std::move(callback));
}

void PersonRankLoseComboMenu::OnQuitButtonClick() {
  // Further presses are ignored until the drop ends. Meanwhile IsAutoRelease returns false, which
  // keeps the form, and with it the callback, from automatic release.
  if (std::exchange(quitButtonClicked, true)) return;
  personRankPanel->FailPanel(this, [this] {
    Hide();
    InvokeOnce(onQuitBtnClickedCallback);
    quitButtonClicked = false;
  });
}

}  // namespace pellor
