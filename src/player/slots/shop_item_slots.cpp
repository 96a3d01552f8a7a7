/*
 * Fills shop slots, which are reused, so whatever one item changes in the look must be set or
 * undone for the next. ShopItemSlot loads a picture and writes an amount or, for ad removal, a
 * localized phrase. ShopPackageItemSlot asks for no picture and only writes its amount and shows
 * itself when the item matches.
 */
#include "player/slots/shop_item_slots.h"

#include "engine/layout/binder.h"
#include "framework/localization/glyphon_localize.h"
#include "player/items/item_display.h"

namespace pellor {
namespace {

void SetAmount(Text* label, const TotalItemData& type, int num) {
  if (type == TotalItemData::Coin) return label->SetText(GroupDigits(num));
  VantorExtension::SetItemText(label, num, type);
}

// Dereferences the component, so the label's node must carry a GlyphonLocalize.
GlyphonLocalize& Localized(const Text& label) { return *Ref(label.GetNode()->GetComponent<GlyphonLocalize>()); }

}  // namespace

PELLOR_COMPONENT(ShopItemSlot);
PELLOR_COMPONENT(ShopPackageItemSlot);

void ShopItemSlot::OnInit(const TotalItemData& type, int num) {
  ItemSlot::OnInit(type, num);
  LoadPictureIfChanged(VantorUtility::GetRewardSpriteKey(type));
  PlaceImage(type.Type());
  if (type != TotalItemData::RemoveAds) return SetAmount(itemNumText.Get(), type, num);
  itemNumText->format.fontSize = 50;
  itemNumText->format.align = TextAlign::Center;
  Localized(*itemNumText).SetTerm("Shop.Remove Pop-up Ads");
}

// Sets rotation, position and scale on every fill, so a slot that held a tilted prop does not pass
// its tilt on to the next item.
void ShopItemSlot::PlaceImage(TotalItemType type) {
  using enum TotalItemType;
  const bool tilted = type == Prop_Absorb || type == Prop_Back || type == Prop_Grab || type == Prop_ChangePos;
  Node* image = itemImage->GetNode();
  image->rotation = tilted ? 22.5f : 0;
  image->SetLocalPosition(tilted ? Vec2(-4, -3) : Vec2(0, -5));
  image->scale = Vec2(type == Prop_AddOneStep ? 0.4f : 0.44f);
}

void ShopItemSlot::OnReset() {
  // Asks for the item before the base reset clears it; afterwards ItemType would give None and the
  // style set for ad removal would stay.
  if (ItemType() == TotalItemData::RemoveAds) {
    itemNumText->format.fontSize = 65;
    itemNumText->format.align = TextAlign::Left;
    Localized(*itemNumText).SetText("");
  }
  ItemSlot::OnReset();
}

void ShopPackageItemSlot::Bind(Binder& bind) {
  ItemSlot::Bind(bind);
  BIND(itemType);
}

void ShopPackageItemSlot::OnInit(const TotalItemData& type, int num) {
  ItemSlot::OnInit(type, num);
  if (type.ID != itemType) return;
  SetAmount(itemNumText.Get(), type, num);
  OnShow();
}

void ShopPackageItemSlot::OnReset() {
  // Hidden until a matching OnInit shows it again, so items missing from a package leave no stale
  // amount behind.
  OnHide();
  ItemSlot::OnReset();
}

}  // namespace pellor
