/*
 * Fills a popup with one row per track and lets the toggle that is switched on choose the music.
 * The rows keep no choice of their own: FillRow reads the saved track from the player's data, and
 * ChooseTrack writes it there and plays what the data then names.
 */
#include "framework/constant.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/popup_menu_form.h"
#include "framework/ui/ui_common_controller.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

// FillRow is given index + 1, so tracks run from 1 to 4, and GetBGMusicName needs a term for each.
constexpr int kTrackCount = 4;

// These are terms for the row's localized label, not names of sounds. Track 1 has no case of its
// own and takes the default, as would a number outside 1 to 4.
std::string_view GetBGMusicName(int track) {
  switch (track) {
    case 2: return "Setting.Joyful Moment";
    case 3: return "Setting.Breeze Serenade";
    case 4: return "Setting.Hide and Seek";
    default: return "Setting.Morning Bliss";
  }
}

void ChooseTrack(int track) {
  SoundExtension::PlayAudio(SoundType::SFX_Click);
  // Stored before BGMusicName is asked for below, so that the name can follow the new choice.
  GameManager::PlayerData->SetMusic(track);
  GameManager::Firebase->RecordMessageByEvent(Constant::AnalyticsEvent::Change_Music, {{"Music", track}});
  SoundExtension::PlayMusic(GameManager::PlayerData->BGMusicName());
}

}  // namespace

/// The popup in which the player picks the background music.
class ChangeMusicPanel final : public PopupMenuForm {
  void Bind(Binder& bind) override {
    PopupMenuForm::Bind(bind);
    BIND(Close_Btn, Music_Parent);
  }

  void OnInit(const UserData& userData) override {
    Close_Btn->OnInit(opening, [this] { Hide(); });
    VantorUtility::FillObjectWithFirstChild<UICommonController>(
        Music_Parent.Get(), kTrackCount, [this](int index, UICommonController& row) { FillRow(index + 1, row); });
    PopupMenuForm::OnInit(userData);
  }

  void FillRow(int track, UICommonController& row) {
    row.GetNode()->name = std::to_string(track);
    row.GlyphonLocalizes.at(0)->SetTerm(GetBGMusicName(track));
    Toggle* toggle = row.Toggle.at(0).Get();
    // Set silently, so that opening the popup does not pass for a choice, with its click, its
    // analytics event and a restart of the music.
    toggle->SetOnSilently(track == GameManager::PlayerData->Music());
    VantorUtility::SetToggleEvent(opening, toggle, [track](bool on) {
      if (on) ChooseTrack(track);
    });
  }

  Ref<DelayButton> Close_Btn;
  Ref<Node> Music_Parent;
};

PELLOR_COMPONENT(ChangeMusicPanel);

}  // namespace pellor
