/*
 * Gives each language a row whose toggle applies it. The menu collects the rows from its children,
 * readies them with its own `opening` and scrolls to the language in use. A choice goes to the
 * localization, which changes the game's language, and to the player's data, which keeps its name.
 */
#include "engine/ui/scroll_view.h"
#include "framework/localization/localization_component.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/popup_menu_form.h"
#include "player/data/player_data_component.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

/// One row of the language menu.
class LanguageItem final : public Component {
 public:
  void OnInit(Owner opening) {
    // The tick compares names because the player's data holds the language as text, while
    // IsCurrent asks the localization.
    toggle->SetOnSilently(GameManager::PlayerData->Language() == EnumName(language));
    VantorUtility::SetToggleEvent(std::move(opening), toggle.Get(), [this](bool on) {
      if (on) OnButtonClick();
    });
  }
  bool IsCurrent() const { return language == GameManager::Localization->GetLanguage(); }

 private:
  void Bind(Binder& bind) override {
    // The language is bound for each row, so that one class serves them all.
    BIND(language);
    toggle = node->GetComponent<Toggle>();
  }

  void OnButtonClick() {
    // Choosing the language already in use would otherwise play the click and set everything
    // again.
    if (IsCurrent()) return;
    SoundExtension::PlayAudio(SoundType::SFX_Click);
    GameManager::Localization->SetLanguage(language);
    GameManager::PlayerData->SetLanguage(EnumName(language));
  }

  Language language = Language::English;
  Ref<Toggle> toggle;
};

/// The popup in which the player picks the game's language, which changes on the spot.
class LanguageMenu final : public PopupMenuForm {
  void Bind(Binder& bind) override {
    PopupMenuForm::Bind(bind);
    BIND(CloseButton, ScrollRect);
    LanguageItems = node->GetComponentsInChildren<LanguageItem>();
  }

  void OnInit(const UserData& userData) override {
    CloseButton->OnInit(opening, [this] { Hide(); });
    for (LanguageItem* item : LanguageItems) item->OnInit(opening);
    ScrollToCurrent();
    PopupMenuForm::OnInit(userData);
  }

  void ScrollToCurrent() {
    const auto current = std::ranges::find_if(LanguageItems, &LanguageItem::IsCurrent);
    // An empty list ends here too, so the division below never meets a size of zero.
    if (current == LanguageItems.end()) return;
    // The position counts from the end of the list. With ten rows the first gives 10 / 10 = 1, the
    // fourth 7 / 10 = 0.7 and the last 1 / 10 = 0.1.
    const auto rowsFromEnd = static_cast<float>(LanguageItems.end() - current);
    ScrollRect->SetVerticalPosition(rowsFromEnd / static_cast<float>(LanguageItems.size()));
  }

  std::vector<LanguageItem*> LanguageItems;
  Ref<DelayButton> CloseButton;
  Ref<ScrollView> ScrollRect;
};

PELLOR_COMPONENT(LanguageItem);
PELLOR_COMPONENT(LanguageMenu);

}  // namespace pellor
