/*
 * Declares and registers widget types whose only code is a Bind that ties their fields to parts of
 * a layout.
 */
#include "engine/layout/binder.h"
#include "player/slots/item_slot.h"

/// Widgets that only name the parts a layout must give them. No screen drives them.
namespace pellor {

class JackpotItemSlot final : public ItemSlot {
  // Does not call ItemSlot::Bind, so the inherited itemImage and itemNumText stay unbound. The
  // base OnInit only stores data and works without them, but LoadPicture writes to itemImage.
  void Bind(Binder& bind) override { BIND(jackpot, jackpotText); }

  Ref<Node> jackpot;
  Ref<Text> jackpotText;
};

class AttachItemSlot final : public ItemSlot {
  // Binds itemImage itself in place of the base's optional binding, and leaves itemNumText
  // unbound.
  void Bind(Binder& bind) override { BIND(itemImage, attachObject); }

  Ref<Node> attachObject;
};

class ShopItem final : public Component {
  void Bind(Binder& bind) override { BIND(ShopImage, ItemNum_Text); }

  Ref<Picture> ShopImage;
  Ref<Text> ItemNum_Text;
};

class ShopTilePassItem final : public Component {
  void Bind(Binder& bind) override { BIND(Item_RawImage, Num_Text); }

  Ref<Picture> Item_RawImage;
  Ref<Text> Num_Text;
};

class TargetArea final : public Component {
  void Bind(Binder& bind) override { BIND(targetImage, goalText, targetText); }

  Ref<Picture> targetImage;
  Ref<Text> goalText, targetText;
};

PELLOR_COMPONENT(JackpotItemSlot);
PELLOR_COMPONENT(AttachItemSlot);
PELLOR_COMPONENT(ShopItem);
PELLOR_COMPONENT(ShopTilePassItem);
PELLOR_COMPONENT(TargetArea);

}  // namespace pellor
