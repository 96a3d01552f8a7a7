/*
 * Fills small reward widgets: an OnInit stores the item and count through the base, then asks for
 * the picture and, in slots that show a count, writes it. The base remembers the last requested
 * picture key, so slots that use LoadPictureIfChanged skip the load when the same picture is
 * wanted again. OnReset forgets the items but keeps that key, while OnRelease drops the key and
 * any running load too.
 */
#include "player/slots/item_slot.h"

#include "engine/core/log.h"
#include "engine/layout/binder.h"
#include "player/items/item_display.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(ItemSlot);
PELLOR_COMPONENT(PromptItemSlot);
PELLOR_COMPONENT(AddItemSlot);
PELLOR_COMPONENT(NormalItemSlot);
PELLOR_COMPONENT(BoostItemSlot);

void ItemSlot::Bind(Binder& bind) {
  bind.Optional("itemImage", itemImage);
  bind.Optional("itemNumText", itemNumText);
}

// The qualified call skips virtual dispatch. RoyalItemSlot's list overload sends a single item to
// its two-argument one, which calls this, so a virtual call here would recurse without end.
void ItemSlot::OnInit(const TotalItemData& type, int num) { ItemSlot::OnInit(std::vector{type}, std::vector{num}); }

void ItemSlot::OnInit(std::vector<TotalItemData> types, std::vector<int> nums) {
  itemTypeArray = std::move(types);
  itemNumArray = std::move(nums);
  isInit = true;
}

void ItemSlot::OnReset() {
  OnInitCompleteAction = nullptr;
  itemTypeArray.clear();
  itemNumArray.clear();
  isInit = false;
}

void ItemSlot::OnRelease() {
  OnReset();
  pictureLoad.Cancel();
  loadingPicture = false;
  // If the key stayed, a refill with the picture of a cancelled load would count as unchanged and
  // never load it.
  currentRewardSpriteKey.clear();
}

TotalItemData ItemSlot::ItemType() const {
  if (ItemCount() > 1) Log::Warning("Item slot has multiple items {0}", ItemCount());
  return itemTypeArray.empty() ? TotalItemData::None : itemTypeArray.front();
}

void ItemSlot::LoadPicture(const std::string& key, Action onArrived) {
  pictureLoad.Cancel();
  currentRewardSpriteKey = key;
  loadingPicture = true;
  VantorUtility::LoadGeneralSpriteAsync(pictureLoad, key, [this, onArrived](Sprite sprite) {
    loadingPicture = false;
    itemImage->sprite = std::move(sprite);
    Invoke(onArrived);
  });
}

void ItemSlot::LoadPictureIfChanged(const std::string& key, Action onArrived) {
  if (key != currentRewardSpriteKey) LoadPicture(key, std::move(onArrived));
}

void PromptItemSlot::OnInit(const TotalItemData& type, int num) {
  ItemSlot::OnInit(type, num);
  LoadPictureIfChanged(VantorUtility::GetRewardSpriteKey(type), [this, type] {
    itemImage->SetNativeSize();
    // Has to follow SetNativeSize, which would overwrite this fixed size.
    if (IsBgOrTile(type)) itemImage->GetNode()->SetSize(Vec2(350));
  });
  VantorExtension::SetItemText(itemNumText.Get(), num, type);
}

void AddItemSlot::OnInit(const TotalItemData& type, int num) {
  ItemSlot::OnInit(type, num);
  LoadPictureIfChanged(VantorUtility::GetRewardSpriteKey(type), [this] { itemImage->SetNativeSize(); });
  VantorExtension::SetItemAddText(itemNumText.Get(), num);
}

void NormalItemSlot::OnInit(const TotalItemData& type, int num) {
  ItemSlot::OnInit(type, num);
  // Loads even when the key is unchanged, because OnInitCompleteAction is run from the arrival of
  // a load.
  LoadPicture(VantorUtility::GetRewardSpriteKey(type), [this] { Invoke(OnInitCompleteAction); });
}

void BoostItemSlot::Bind(Binder& bind) {
  NormalItemSlot::Bind(bind);
  BIND(bgEffect, trailEffect);
}

void BoostItemSlot::OnInit(const TotalItemData& type, int num) {
  NormalItemSlot::OnInit(type, num);
  bgEffect->SetActive(false);
  trailEffect->SetActive(false);
}

}  // namespace pellor
