/*
 * Takes a new name from a popup field and stores it as the player's. The OK handler checks the
 * text, writes it to the player data, and only then tells an open ranking menu, which can by then
 * read the new name. The popup hides last.
 */
#include "league/screens/person_rank_name.h"

#include <algorithm>

#include "engine/text/unicode.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/person_rank_menu.h"
#include "player/data/player_data_component.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {

PELLOR_COMPONENT(PersonRankName);

namespace {

constexpr int kShortestName = 2;
constexpr int kPrefilledLimit = 15;

}  // namespace

void PersonRankName::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(okButton, PlayerName_Input);
}

void PersonRankName::OnInit(const UserData& userData) {
  GameManager::PlayerData->SetRecordSetPlayerName();
  okButton->onClick.Set(opening, [this] { OnOkButtonClick(); });
  PopupMenuForm::OnInit(userData);
}

void PersonRankName::OnOkButtonClick() {
  const std::string& name = PlayerName_Input->GetText();
  if (name.empty()) return UIExtension::ShowWeakHint("PersonRank.The name field is required");
  // Length is counted in characters, not bytes: a lone "é" takes two bytes yet counts as one, so
  // it is turned away and the popup stays open.
  if (CountCharacters(name) < kShortestName) return;

  GameManager::PlayerData->SetPlayerName(name);
  if (auto* menu = GameManager::UI->GetUIForm<PersonRankMenu>()) menu->OnNameSet();
  UIExtension::ShowWeakHint("PersonRank.Edited successfully");
  Hide();
}

void PersonRankName::SetNameInputText(std::string_view preName) {
  PlayerName_Input->characterLimit = GameManager::PlayerData->RecordSetPlayerName() ? kPrefilledLimit : 0;
  PlayerName_Input->SetText(preName.empty() ? League().LocalData().Name : std::string(preName));
}

std::string PersonRankName::Reverse(std::string_view text) {
  // Turned round as whole code points, since reversing the bytes would break the UTF-8 of anything
  // beyond ASCII.
  std::u32string characters = DecodeUtf8(text);
  std::ranges::reverse(characters);
  return EncodeUtf8(characters);
}

}  // namespace pellor
