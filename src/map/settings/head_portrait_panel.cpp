#include "engine/ui/toggle.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/popup_menu_form.h"
#include "league/objectives/objective_component.h"
#include "player/data/player_data_component.h"
#include "player/profile/head_portrait.h"
#include "services/core/firebase_component.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The avatar chooser. A choice is saved as it is made.
class HeadPortraitPanel final : public PopupMenuForm {
  void Bind(Binder& bind) override {
    PopupMenuForm::Bind(bind);
    BIND(Close_Btn, avatars);
  }

  void OnInit(const UserData& userData) override {
    Close_Btn->OnInit(opening, [this] { OnClose(); });
    firstHeadIndex = GameManager::PlayerData->HeadPortrait();
    for (int avatar = 1; const Ref<Toggle>& toggle : avatars) {
      toggle->SetOnSilently(avatar == firstHeadIndex);
      toggle->onValueChanged.Set(opening, [avatar](bool on) { OnToggled(avatar, on); });
      ++avatar;
    }
    PopupMenuForm::OnInit(userData);
  }

  /// The old choice turns off before the new one turns on, so a change counts twice and the new one is saved last.
  static void OnToggled(int avatar, bool on) {
    GameManager::PlayerData->SetHeadPortrait(avatar);
    GameManager::Objective->ChangeObjectiveProgress(ObjectiveType::Change_Avatar, 1);
    if (on) SoundExtension::PlayAudio(SoundType::SFX_Click);
  }

  void OnClose() override {
    if (GameManager::PlayerData->HeadPortrait() != firstHeadIndex)
      GameManager::Firebase->RecordMessageByEvent("Edit_Avatar_Count");
    Hide();
  }

  Ref<DelayButton> Close_Btn;
  /// For avatars 1 to 9.
  std::vector<Ref<Toggle>> avatars;
  int firstHeadIndex = 0;
};

PELLOR_COMPONENT(HeadPortraitPanel);

}  // namespace pellor
