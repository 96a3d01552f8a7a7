/*
 * Wires the settings menu once per initialisation and refills it each time it is shown. OnInit
 * ties the button handlers and the avatar event to `opening`, with the profile and account parts
 * split into BindProfile and BindAccount. OnShow then reads the player data to choose the account
 * button and fill in the switch, the name and the picture. Most buttons just open another form or
 * a page, while the name, the notification switch and the red point write to the player data
 * directly.
 */
#include "map/settings/map_setting_menu_panel.h"

#include "framework/events/event_component.h"
#include "framework/ui/game_ui_component.h"
#include "league/objectives/objective_component.h"
#include "map/settings/support_mail.h"
#include "platform/device/device.h"
#include "platform/settings.h"
#include "player/data/player_data_component.h"
#include "player/profile/head_portrait.h"
#include "services/notifications/notification_component.h"

namespace pellor {

PELLOR_COMPONENT(MapSettingMenuPanel);

namespace {

// The setting is looked up at the tap, not when the button is wired. The lambda copies the two
// views but not their text, so both arguments must outlive the handler, as string literals do.
Action OpensPage(std::string_view setting, std::string_view fallback) {
  return [=] { Device::Instance().OpenUrl(Settings::Instance().GetString(setting, fallback)); };
}

}  // namespace

void MapSettingMenuPanel::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(switches, Notification_Btn, Close_Btn, BG_Btn, Service_Btn, Policy_Btn, Quit_Btn, Language_Btn, ChangeMusic_Btn,
       Email_Btn, ChangeHeadPortrait_Btn, ChangeName_Btn, SaveData_Btn, FacebookSignOut_Btn, GoogleSignOut_Btn,
       PlayerName_Input, Player_Image, HeadPortraitRedPoint_Obj, Version_Text);
}

void MapSettingMenuPanel::OnInit(const UserData& userData) {
  switches->OnInit(opening);
  Notification_Btn->onClick.Set(opening, [this] { ToggleNotifications(); });
  for (const Ref<DelayButton>& button : {Close_Btn, BG_Btn}) button->OnInit(opening, [this] { Hide(); });
  Service_Btn->OnInit(opening, OpensPage("links.terms", "https://pellor.example/terms"));
  Policy_Btn->OnInit(opening, OpensPage("links.privacy", "https://pellor.example/privacy"));
  Email_Btn->OnInit(opening, [] { Device::Instance().OpenUrl(SupportMailLink()); });
  Quit_Btn->OnInit(opening, [] { GameManager::UI->ShowUIForm("SureQuitPanel"); });
  Language_Btn->OnInit(opening, [] { GameManager::UI->ShowUIForm("LanguageMenu"); });
  ChangeMusic_Btn->OnInit(opening, [] { GameManager::UI->ShowUIForm("ChangeMusicPanel"); });
  BindProfile();
  BindAccount();
  Version_Text->SetText("v " + Device::Instance().AppVersion());
  PopupMenuForm::OnInit(userData);
}

void MapSettingMenuPanel::BindProfile() {
  GameManager::Event->Subscribe(opening, CommonEventType::ChangeHeadPortrait, [this] { ShowAvatar(); });
  HeadPortraitRedPoint_Obj->SetActive(GameManager::PlayerData->IsShowHeadPortraitRedPoint());
  // The red point is cleared in two places: hiding the node covers this opening, and the stored
  // flag keeps it hidden the next time BindProfile reads it.
  ChangeHeadPortrait_Btn->OnInit(opening, [this] {
    GameManager::UI->ShowUIForm("HeadPortraitPanel");
    HeadPortraitRedPoint_Obj->SetActive(false);
    GameManager::PlayerData->SetIsShowHeadPortraitRedPoint(false);
  });
  ChangeName_Btn->OnInit(opening, [this] { PlayerName_Input->Focus(); });
  PlayerName_Input->onEndEdit.Set(opening, [this](const std::string& name) { OnNameEdited(name); });
}

void MapSettingMenuPanel::BindAccount() {
  SaveData_Btn->OnInit(opening, [] { GameManager::UI->ShowUIForm("SignInPanel"); });
  for (const auto& [button, provider] :
       {std::pair(FacebookSignOut_Btn, "Facebook"), std::pair(GoogleSignOut_Btn, "Google")}) {
    // The init capture gives the handler its own copy of the pointer, since the handler is called
    // after the loop is over. The name also goes to the form as its user data, so one form serves
    // both providers.
    button->OnInit(opening, [this, provider = provider] {
      GameManager::UI->ShowUIForm(
          "ConnectAccountPanel", opening, [this](UIForm&) { Hide(); }, {}, provider);
    });
  }
}

// Exactly one of the three account buttons is active. An empty user ID leaves SaveData_Btn; a
// signed-in player gets the Google button when the login name is "Google", and the Facebook button
// for every other name.
void MapSettingMenuPanel::OnShow(const UserData& userData) {
  PlayerDataComponent& player = *GameManager::PlayerData;
  const bool signedIn = !player.UserID().empty();
  const bool withGoogle = player.LoginSdkName() == "Google";
  SaveData_Btn->GetNode()->SetActive(!signedIn);
  FacebookSignOut_Btn->GetNode()->SetActive(signedIn && !withGoogle);
  GoogleSignOut_Btn->GetNode()->SetActive(signedIn && withGoogle);
  // The stored flag says forbidden and the switch shows allowed, so the value is inverted here and
  // in ToggleNotifications.
  Notification_Btn->SetStatus(!player.NotificationForbidden());
  PlayerName_Input->SetText(player.PlayerName());
  ShowAvatar();
  PopupMenuForm::OnShow(userData);
}

void MapSettingMenuPanel::ShowAvatar() {
  Player_Image->SetSprite(HeadPortraitAddress(GameManager::PlayerData->HeadPortrait(), true));
}

void MapSettingMenuPanel::OnNameEdited(const std::string& name) {
  PlayerDataComponent& player = *GameManager::PlayerData;
  // An empty name is refused: the field goes back to the stored name, and neither the player data
  // nor the objective is touched.
  if (name.empty()) return PlayerName_Input->SetText(player.PlayerName());
  player.SetRecordSetPlayerName();
  player.SetPlayerName(name);
  GameManager::Objective->ChangeObjectiveProgress(ObjectiveType::Set_Name, 1);
}

void MapSettingMenuPanel::ToggleNotifications() {
  // This is the new value, not the current one. If the stored flag is false, true is saved, the
  // notification component is shut down and the switch animates to off.
  const bool forbidden = !GameManager::PlayerData->NotificationForbidden();
  GameManager::PlayerData->SetNotificationForbidden(forbidden);
  if (forbidden) GameManager::Notification->Shutdown();
  Notification_Btn->ShowStatusChangeAnim(!forbidden);
}

}  // namespace pellor
