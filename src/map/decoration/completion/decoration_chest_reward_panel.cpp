/*
 * Times a chest's opening and finds places for its reward icons. The title and icons are set going
 * at 0.8 seconds, and at 2 the sound, the effect and the chest's drop start together.
 */
#include "map/decoration/completion/decoration_chest_reward_panel.h"

#include "engine/layout/binder.h"
#include "framework/sound/sound_extension.h"

namespace pellor {
namespace {

constexpr float kTitleDelay = 0.8f;
constexpr float kOpeningDelay = 2;
constexpr float kChestDrop = 200;

}  // namespace

PELLOR_COMPONENT(DecorationChestRewardPanel);
PELLOR_COMPONENT(DecorationChestRewardArea);

void DecorationChestRewardPanel::Bind(Binder& bind) {
  ChestRewardPanel::Bind(bind);
  BIND(chestOpenEffect);
  // Noted while the chest is still where the layout put it; OnShow returns it there, as the last
  // showing left it 200 lower.
  chestPosition = chest->GetNode()->anchoredPosition;
}

void DecorationChestRewardPanel::OnShow(RewardArea*, Action onShowComplete) {
  chestOpenEffect->SetActive(false);
  chest->GetNode()->anchoredPosition = chestPosition;
  OpenChest("active");
  ShowTitleAndIcons(kTitleDelay, std::move(onShowComplete));
  Delay(showing, kOpeningDelay, [this] {
    SoundExtension::PlayAudio("SFX_magic_pop_open_02");
    chestOpenEffect->SetActive(true);
    Tween(chest).AnchorMoveYTo(chestPosition.y - kChestDrop, 0.2f).OwnedBy(showing);
  });
}

void DecorationChestRewardArea::Bind(Binder& bind) {
  ChestRewardArea::Bind(bind);
  bind.Optional("areaParent", areaParent);
}

Vec2 DecorationChestRewardArea::GetRewardLocalPosition(int index) const {
  // Three icons use child 2 and its children 0 to 2. If the layout lacks the group or the place,
  // the base class decides.
  const Node* places = areaParent ? areaParent->Child(IconCount() - 1) : nullptr;
  const Node* place = places ? places->Child(index) : nullptr;
  return place ? place->LocalPosition() : ChestRewardArea::GetRewardLocalPosition(index);
}

}  // namespace pellor
