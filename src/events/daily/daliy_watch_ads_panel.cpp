/*
 * Offers a set of props and passes the picked one to the current offer host. Opening the form
 * builds one item per prop from the user data, then starts a looping shake and a delayed arrow
 * hint, both tied to this opening. Showing it with no props hides it again. A pick records the
 * guide as seen, which delays the arrows in later openings.
 */
#include "events/daily/daliy_watch_ads_panel.h"

#include "engine/tween/tween.h"
#include "engine/ui/picture.h"
#include "events/daily/prop_offer_host.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/sound/sound_extension.h"
#include "player/records/player_behavior_model.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(DaliyWatchAdsPanel);

namespace {

/// A player who has picked before gets the arrows only after this long.
constexpr float kArrowPatience = 8;
constexpr float kArrowDip = -20;

std::string_view NameOf(TotalItemType prop) {
  switch (prop) {
    case TotalItemType::Prop_Back: return "Prop.Undo";
    case TotalItemType::Prop_ChangePos: return "Prop.Shuffle";
    case TotalItemType::Prop_Absorb: return "Prop.Magnet";
    case TotalItemType::Prop_AddOneStep: return "Prop.Extra Slot";
    case TotalItemType::Prop_Grab: return "Prop.Crane";
    default: return {};
  }
}

}  // namespace

void DaliyWatchAdsPanel::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(PropItem_Trans);
}

void DaliyWatchAdsPanel::OnInit(const UserData& userData) {
  const std::vector<TotalItemType> props = userData.Or(std::vector<TotalItemType>());
  hasProps = !props.empty();
  const std::vector<Node*> items =
      VantorUtility::FillObjectWithFirstChild(PropItem_Trans.Get(), static_cast<int>(props.size()));
  Motion shakes = Tween(opening).Sequence();
  for (size_t index = 0; index < items.size(); ++index) {
    const TotalItemType prop = props[index];
    DelayButton* button = items[index]->GetComponentInChildren<DelayButton>();
    button->OnInit(opening, [this, prop] { Pick(prop); });
    // A shake cut short by an earlier closing could otherwise leave the button tilted.
    button->GetNode()->rotation = 0;
    items[index]->Find("Icon")->GetComponent<Picture>()->SetSprite(
        VantorUtility::GetAltasSpriteName(EnumName(prop), "TotalItemAtlas"));
    items[index]->Find("Arrow")->SetActive(false);
    // Each booster is named under its picture, and a line above says the pick is free and used at once: a player who
    // has not met a booster yet would not know it by its picture alone.
    if (Node* name = items[index]->Find("Name")) name->GetComponent<GlyphonLocalize>()->SetTerm(NameOf(prop));
    // Starts are 0.1 seconds apart, so the shakes run along the row as a wave.
    shakes.Insert(0.1f * static_cast<float>(index + 1), Tween(button).ShakeRotation(0.8f, 8, 8, 15));
  }
  // With three props the last shake starts at 0.3 and ends at 1.1 seconds, so the wave repeats
  // every 3.1 seconds.
  shakes.AppendInterval(2).SetLoops(kForever);
  // The list is captured by copy, since the local one is gone when the delay ends.
  Delay(opening, PlayerBehaviorModel::Instance().HasShownDailyWatchAdsGuide() ? kArrowPatience : 0,
        [this, items] { PointAt(items); });
  UIForm::OnInit(userData);
}

void DaliyWatchAdsPanel::PointAt(const std::vector<Node*>& items) {
  Motion nods = Tween(opening).Sequence();
  for (const Node* item : items) {
    Node* arrow = item->Find("Arrow");
    arrow->SetActive(true);
    arrow->anchoredPosition.y = 0;
    // Four yoyo loops make two full dips in 0.8 seconds. An even number brings the arrow back to 0
    // for the pause; an odd one would leave it lowered.
    nods.Insert(0, Tween(arrow).AnchorMoveYTo(kArrowDip, 0.2f).SetLoops(4, LoopType::Yoyo));
  }
  nods.AppendInterval(2.6f).SetLoops(kForever);
}

void DaliyWatchAdsPanel::OnShow(const UserData& userData) {
  if (!isAvailable) SoundExtension::PlayAudio(SoundType::SFX_shopBuySuccess);
  UIForm::OnShow(userData);
  // Without props there is no button to pick, so the panel would have no way to close.
  if (!hasProps) Hide();
}

void DaliyWatchAdsPanel::Pick(TotalItemType prop) {
  PlayerBehaviorModel::Instance().RecordDailyWatchAdsGuide();
  // With no current host the prop goes nowhere, but the panel still closes.
  if (IPropOfferHost* board = IPropOfferHost::Current()) board->GetSkillAction(prop);
  Hide();
}

}  // namespace pellor
