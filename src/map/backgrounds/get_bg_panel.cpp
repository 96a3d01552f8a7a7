#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"
#include "map/backgrounds/background_table.h"
#include "map/backgrounds/grant_popup.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"

namespace pellor {

/// Presents the free background that a win has reached. Its user data is the background's id.
class GetBGPanel final : public GrantPopup {
  void Bind(Binder& bind) override {
    GrantPopup::Bind(bind);
    BIND(Effect_Patrent);
  }

  void OnInit(const UserData& userData) override {
    GrantPopup::OnInit(userData);
    bgID = userData.Or(bgID);
    BG_Image->sprite = BGSmallUtil::GetSprite(bgID);
    Effect_Patrent->SetActive(true);
  }

  void Use() override {
    Record("Level_BG_Use");
    CanvasGroup->alpha = 0;
    Launch(opening, WatchDissolve());
    GameManager::Event->Fire(CommonEventType::UseBGSmall, bgID);
    SoundExtension::PlayAudio(SoundType::SFX_UseBG);
  }

  void Collect() override {
    Record("Level_BG_Collect");
    Effect_Patrent->SetActive(false);
    Launch(opening, FlyAway({BG_Parent, Collect_Icon, 0.5f, Ease::InSine, 0.95f}));
  }

  /// The popup stays open, unseen, so that nothing covers the new background as it appears.
  Routine WatchDissolve() {
    co_await Seconds(2);
    Hide();
    GameManager::UI->HideUIForm("PellorPanel");
  }

  static void Record(const char* answer) {
    GameManager::Firebase->RecordMessageByEvent(answer, {{"Level", GameManager::PlayerData->NowLevel()}});
  }

  Ref<Node> Effect_Patrent;
  int bgID = 1;
};

PELLOR_COMPONENT(GetBGPanel);

}  // namespace pellor
