/*
 * Declares a popup whose private Bind and OnInit set up the widgets and whose OnShow brings them
 * in line with the player data.
 */
#pragma once

#include "engine/text/text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/picture.h"
#include "framework/ui/popup_menu_form.h"
#include "player/profile/setting_switches.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The home screen's settings: the profile, the switches, and the ways to the choosers, the account and support.
class MapSettingMenuPanel final : public PopupMenuForm {
 public:
  void OnShow(const UserData& userData = {}) override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void BindProfile();
  void BindAccount();
  void ShowAvatar();
  void OnNameEdited(const std::string& name);
  void ToggleNotifications();

  Ref<SettingSwitches> switches;
  // On means notifications are allowed, the reverse of the stored flag. Unlike `switches`, it is
  // handled by this panel itself.
  Ref<SwitchButton> Notification_Btn;
  Ref<DelayButton> Close_Btn, BG_Btn, Service_Btn, Policy_Btn, Quit_Btn, Language_Btn, ChangeMusic_Btn, Email_Btn;
  // OnShow leaves just one of the last three active, depending on whether and how the player is
  // signed in.
  Ref<DelayButton> ChangeHeadPortrait_Btn, ChangeName_Btn, SaveData_Btn, FacebookSignOut_Btn, GoogleSignOut_Btn;
  Ref<InputField> PlayerName_Input;
  Ref<Picture> Player_Image;
  Ref<Node> HeadPortraitRedPoint_Obj;
  Ref<Text> Version_Text;
};

}  // namespace pellor
