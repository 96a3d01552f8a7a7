/*
 * A tap passes through the toggle's veto, where the derived class decides in IsCanToggle whether
 * it may choose; a cell that then switches on saves its id as the player's background. Both kinds
 * of cell draw themselves through Show. Init has to come first, since it supplies the chapter or
 * the row that the other methods read.
 */
#include "map/backgrounds/bg_cell.h"

#include "engine/tween/tween.h"
#include "framework/sound/sound_extension.h"
#include "map/backgrounds/buy_bg_panel.h"
#include "player/data/player_data_component.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {

PELLOR_COMPONENT(BGStoryCell);
PELLOR_COMPONENT(BGImageCell);

void BGCell::Bind(Binder& bind) {
  BIND(BgImage, toggle, LockObj, Ok_Anim);
  if (!toggle) return;
  // A request to switch off is refused before IsCanToggle runs, so it brings up neither a hint nor
  // an offer.
  toggle->mayChange = [this](bool on) { return on && IsCanToggle(); };
  toggle->onPress.Add(this, [this] { OnPress(); });
  toggle->onRelease.Add(this, [this] {
    Tween(node).Kill();
    Tween(node).ScaleTo(1, 0.1f);
  });
  toggle->onValueChanged.Add(this, [this](bool on) {
    if (on) OnChosen();
  });
}

void BGCell::Show(int id, bool locked) {
  recordID = id;
  node->name = std::to_string(id);
  node->scale = Vec2(1);
  BgImage->sprite = BGSmallUtil::GetSprite(id);
  LockObj->SetActive(locked);
  // Silently, or each redraw would run OnChosen, with its click and its save.
  toggle->SetOnSilently(id == GameManager::PlayerData->BGImageIndex());
}

void BGCell::OnPress() {
  if (IsUnlocked()) {
    Tween(node).Kill();
    Tween(node).ScaleTo(1.04f, 0.1f);
  } else {
    // Finishes a shake still under way, so that quick taps do not start the next one from a
    // displaced lock.
    Tween(LockObj).Complete();
    Tween(LockObj).ShakePosition(0.2f, {5, 0}, 20, 90, false);
  }
}

void BGCell::OnChosen() {
  SoundExtension::PlayAudio(SoundType::SFX_Click);
  GameManager::PlayerData->SetBGImageIndex(recordID);
  Ok_Anim->Play("animation");
}

void BGStoryCell::Init(int chapter) {
  storyId = chapter;
  Show(kStoryBackgroundBase + chapter, !IsUnlocked());
  BgImage->material.shading = IsUnlocked() ? Shading::Plain : Shading::Grey;
}

bool BGStoryCell::IsUnlocked() const {
  return GameManager::PlayerData->GetHighestFinishedDecorationAreaID() >= storyId;
}

bool BGStoryCell::IsCanToggle() {
  if (IsUnlocked()) return true;
  UIExtension::ShowWeakHintAt("Common.Complete Chapter {0} of Story to unlock", Vec2(0), {std::to_string(storyId)});
  return false;
}

void BGImageCell::Bind(Binder& bind) {
  BGCell::Bind(bind);
  BIND(NeedCoin, NeedCoin_Num);
}

void BGImageCell::Init(const BGItemData& row, Action onBought) {
  data = &row;
  refreshAction = std::move(onBought);
  ForceRefresh();
  if (std::exchange(isInit, true)) return;
  BgImage->color = {1, 1, 1, 0};
  Tween(BgImage).ColorTo(kWhite, 0.2f);
}

void BGImageCell::ForceRefresh() {
  Show(data->ID, IsLocked());
  NeedCoin->SetActive(IsUnlocked() && !data->IsOwned());
  NeedCoin_Num->SetText(std::to_string(data->BGPrice));
}

bool BGImageCell::IsUnlocked() const { return data->IsUnlocked(); }

// Ownership outweighs the level: an owned background shows no lock even before its level or time
// is reached.
bool BGImageCell::IsLocked() const { return !IsUnlocked() && !GameManager::PlayerData->IsOwnBGID(data->ID); }

bool BGImageCell::IsCanToggle() {
  constexpr Vec2 kHintPosition{0, 0.15f};
  if (!IsLocked()) {
    if (data->IsOwned()) return true;
    // This tap still fails; the background is chosen later, by onBought, if the purchase goes
    // through.
    OfferToBuy();
  } else if (data->UnlockTips.empty()) {
    UIExtension::ShowWeakHintAt("Theme.Unlock at Level {0}", kHintPosition, {std::to_string(data->BGUnlockLevel)});
  } else {
    UIExtension::ShowWeakHintAt(data->UnlockTips, kHintPosition);
  }
  return false;
}

void BGImageCell::OfferToBuy() {
  const Action onBought = Guarded(this, [this] {
    // Show sets the toggle from the saved choice, still the old background, so Choose then makes a
    // real change that reaches OnChosen.
    ForceRefresh();
    Choose();
    Invoke(refreshAction);
  });
  GameManager::UI->ShowUIForm<BuyBGPanel>(BuyBGPanel::Offer{data->ID, data->BGPrice, onBought});
}

}  // namespace pellor
