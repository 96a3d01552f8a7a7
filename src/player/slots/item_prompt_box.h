#pragma once

#include <string>
#include <vector>

#include "player/slots/item_slot.h"
#include "widgets/prompts/prompt_box.h"

namespace pellor {

/// A bubble that lists the contents of a chest as a grid of slots, which it makes as it needs them and keeps.
class ItemPromptBox final : public PromptBox {
 public:
  void Init(std::vector<ItemData> items);
  /// Pairs the two by index.
  void Init(const std::vector<TotalItemData>& types, const std::vector<int>& nums);
  /// Pops in once the slots and their pictures are there.
  void ShowPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition) override;
  void HidePromptBox() override;
  void Refresh() override;
  void OnRelease() override;
  bool CheckInitAllComplete() const;

 private:
  void Bind(Binder& bind) override;
  void SupplySlots();
  void ArrangeSlots();
  Routine PopInWhenLoaded();

  std::string slotAssetName = "PromptItemSlot";
  float spaceX = 0, spaceY = 0;
  float itemOffsetX = 0, itemOffsetY = 0;
  /// Spreads the slots evenly over the rows.
  bool balancedArrange = false;
  std::vector<ItemData> rewards;
  std::vector<Ref<ItemSlot>> itemSlots;
  Scope supplying;
};

}  // namespace pellor
