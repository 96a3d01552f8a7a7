/*
 * Puts a named sprite and a count into a slot and reports when the picture is in place. The last
 * requested name decides between answering at once and starting a new load.
 */
#include "player/slots/lost_object_item_slot.h"

#include "engine/layout/binder.h"
#include "player/items/item_display.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(LostObjectItemSlot);

void LostObjectItemSlot::Bind(Binder& bind) { BIND(objectImage, objectText); }

void LostObjectItemSlot::OnInit(Owner owner, const std::string& spriteName, int num, Action completeAction) {
  VantorExtension::SetItemAddText(objectText.Get(), num);
  // Hides the count for zero and for negative numbers.
  objectText->GetNode()->SetActive(num > 0);
  const auto complete = [this, owner, completeAction] {
    isInitComplete = true;
    // The slot counts as complete even when the owner is gone; only the callback is skipped.
    if (owner.Alive()) Invoke(completeAction);
  };
  if (spriteName == currentSpriteName) return complete();
  // Has to come before the name is stored, because it clears currentSpriteName as well as
  // cancelling the old load.
  OnRelease();
  currentSpriteName = spriteName;
  VantorUtility::LoadAssetAsync(load, spriteName, [this, complete](Sprite sprite) {
    objectImage->sprite = std::move(sprite);
    complete();
  });
}

void LostObjectItemSlot::OnRelease() {
  load.Cancel();
  currentSpriteName.clear();
  isInitComplete = false;
}

}  // namespace pellor
