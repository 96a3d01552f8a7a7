#pragma once

#include "board/popups/level_popup.h"
#include "player/profile/setting_switches.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The pause in a level: sound and vibration, the choice of looks, and the start of the way out.
class GameSettingPanel final : public LevelPopup {
 public:
  void OnHide() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void BtnEvent();

  Ref<DelayButton> BG_Btn, Close_Btn, Continue_Btn, Theme_Btn, Quit_Btn;
  Ref<SettingSwitches> switches;
};

}  // namespace pellor
