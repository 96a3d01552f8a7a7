/*
 * Draws a pass stage in one of three states, chosen from the data: None shows the empty plate, one
 * item shows its picture and count, and several show a chest without a count. Both filled states
 * go through ShowPicture, which undoes the empty state.
 */
#include "player/slots/royal_item_slot.h"

#include "engine/core/log.h"
#include "engine/layout/binder.h"
#include "player/items/item_display.h"

namespace pellor {

PELLOR_COMPONENT(RoyalItemSlot);

void RoyalItemSlot::Bind(Binder& bind) {
  ItemSlot::Bind(bind);
  BIND(emptyImg, isRoyalReward);
}

void RoyalItemSlot::OnInit(const TotalItemData& type, int num) {
  ItemSlot::OnInit(type, num);
  if (type == TotalItemData::None) {
    // The stored picture key is left alone, so if the same reward returns, its picture is switched
    // back on without a load.
    itemImage->GetNode()->SetActive(false);
    itemNumText->GetNode()->SetActive(false);
    return emptyImg->SetActive(true);
  }
  ShowPicture(VantorUtility::GetRewardSpriteKey(type), {isRoyalReward ? -51 : -72, 12}, 0.4f);
  itemNumText->format.fontSize = 55;
  itemNumText->format.characterSpacing = type == TotalItemData::Coin ? 0 : 20;
  VantorExtension::SetItemText(itemNumText.Get(), num, type);
  itemNumText->GetNode()->SetActive(true);
}

void RoyalItemSlot::OnInit(std::vector<TotalItemData> types, std::vector<int> nums) {
  // Returns before anything is stored, so the slot keeps its former contents.
  if (types.empty() || nums.empty()) return Log::Error("RoyalItemSlot init data is invalid");
  // A list of one is drawn as a plain reward, not as a chest.
  if (types.size() == 1) return OnInit(types.front(), nums.front());
  ItemSlot::OnInit(std::move(types), std::move(nums));
  if (isRoyalReward) {
    ShowPicture("RoyalPassChest2", {12.5f, 24}, 0.9f);
  } else {
    ShowPicture("RoyalPassChest1", {-9, 10}, 1);
  }
  itemNumText->GetNode()->SetActive(false);
}

void RoyalItemSlot::ShowPicture(const std::string& key, Vec2 position, float scale) {
  // Only the native size waits for the sprite. Position and scale are set on each call, since the
  // arrival callback does not run for an unchanged key.
  LoadPictureIfChanged(key, [this] { itemImage->SetNativeSize(); });
  emptyImg->SetActive(false);
  Node* image = itemImage->GetNode();
  image->SetActive(true);
  image->SetLocalPosition(position);
  image->scale = Vec2(scale);
}

}  // namespace pellor
