#include "map/backgrounds/map_main_bg_panel.h"

#include "engine/assets/assets.h"
#include "framework/events/event_component.h"
#include "map/backgrounds/background_table.h"
#include "player/data/player_data_component.h"

namespace pellor {

PELLOR_COMPONENT(MapMainBGPanel);
PELLOR_COMPONENT(DefaultMapBg);

namespace {

constexpr float kDissolveSeconds = 2;
constexpr float kFadeInFrom = 0.1f;
constexpr float kFadeInSeconds = 0.2f;

}  // namespace

void MapMainBGPanel::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(BG_Image, fading);
}

void MapMainBGPanel::OnInit(const UserData& userData) {
  // During a dissolve the saved choice is still the old one, and must not come back.
  GameManager::Event->Subscribe(opening, CommonEventType::ChangBGImageID, [this](const CommonEventArgs& args) {
    if (!dissolve.Active()) ShowBG(args.Get<int>(0).value_or(bgIndex));
  });
  GameManager::Event->Subscribe(opening, CommonEventType::UseBGSmall, [this](const CommonEventArgs& args) {
    DissolveTo(args.Get<int>(0).value_or(bgIndex));
  });
  if (!dissolve.Active()) ShowBG(GameManager::PlayerData->BGImageIndex());
  UIForm::OnInit(userData);
}

void MapMainBGPanel::ShowBG(int id, bool fadeIn) {
  if (std::exchange(bgIndex, id) == id) return;
  loading = true;
  load.Cancel();
  Assets::LoadSpriteAsync(load, BackgroundAddress(id), [this, fadeIn](Sprite picture) {
    loading = false;
    if (!picture) return;
    BG_Image->sprite = std::move(picture);
    BG_Image->color = fadeIn ? Color(1, 1, 1, kFadeInFrom) : kWhite;
    if (fadeIn) Tween(BG_Image).ColorTo(kWhite, kFadeInSeconds).OwnedBy(load);
  });
}

void MapMainBGPanel::DissolveTo(int id) {
  dissolve.Complete();
  fading->sprite = BG_Image->sprite;
  // The new picture rises into view behind the old one as that dissolves.
  ShowBG(id, true);
  dissolve = Tween(fading).Value(0, 1, kDissolveSeconds, [this](float factor) { fading->material.amount = factor; });
  fading->material.amount = 0;
  dissolve.OnComplete(this, [this, id, replaced = GameManager::PlayerData->BGImageIndex()] {
    fading->sprite = nullptr;
    // A choice made in the chooser meanwhile is the later word.
    if (GameManager::PlayerData->BGImageIndex() == replaced) GameManager::PlayerData->SetBGImageIndex(id);
    ShowBG(GameManager::PlayerData->BGImageIndex());
  });
}

}  // namespace pellor
