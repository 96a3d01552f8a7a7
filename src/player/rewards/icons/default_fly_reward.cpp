/*
 * Gives picture icons their sprite, their offset and their way of leaving: most dive into a
 * receiver, while backgrounds, tiles and portraits rise to a fixed spot.
 */
#include "player/rewards/icons/default_fly_reward.h"

#include "engine/core/log.h"
#include "framework/sound/sound_extension.h"
#include "player/items/item_display.h"

namespace pellor {

PELLOR_COMPONENT(DefaultFlyReward);
PELLOR_COMPONENT(BgOrTileFlyReward);

void DefaultFlyReward::OnInit(const TotalItemData& type, int num, int rewardTypeCount, bool autoGet) {
  // The base stores the item first, because `ImagePosition` reads it.
  FlyReward::OnInit(type, num, rewardTypeCount, autoGet);
  rewardImage->GetNode()->SetLocalPosition(ImagePosition());
  rewardImage->SetSprite(VantorUtility::GetRewardSpriteAddress(type));
  ShowRewardBgEffect();
}

Vec2 DefaultFlyReward::ImagePosition() const {
  switch (rewardType.Type()) {
    case TotalItemType::Coin: return {-1.4f, 47};
    case TotalItemType::Prop_AddOneStep:
    case TotalItemType::Prop_Grab: return {4, 42};
    case TotalItemType::Star: return {0, 42};
    default: return {20, 42};
  }
}

Routine DefaultFlyReward::ShowGetRewardAnim(Vec2 targetPos) {
  // A frame passes before `Dive` reads the icon's starting position.
  co_await NextFrame();
  co_await Dive(targetPos, 0.2f, 0.5f);
}

Vec2 BgOrTileFlyReward::ImagePosition() const {
  if (IsBgOrTile(rewardType) || rewardType.Type() == TotalItemType::Item_PortraitID) return {0, 42};
  // An item of another kind is logged but still gets the general offset, so the show goes on.
  Log::Error("Unexpected BgOrTileFlyReward Receive a rewardType.TotalItemType == {0}", EnumName(rewardType.Type()));
  return {20, 42};
}

// Ignores the target, tells no receiver and leaves the icon visible where it stops.
Routine BgOrTileFlyReward::ShowGetRewardAnim(Vec2) {
  co_await NextFrame();
  numText->GetNode()->SetActive(false);
  co_await Tween(node).MoveTo({0, 139}, 0.3f).SetEase(Ease::OutQuart);
  SoundExtension::PlayAudio(SoundType::SFX_itemget);
}

}  // namespace pellor
