#pragma once

#include "player/slots/item_slot.h"

namespace pellor {

/// One stage of a pass with a free and a royal track: a reward, a chest for several, or an empty plate.
class RoyalItemSlot final : public ItemSlot {
 public:
  void OnInit(const TotalItemData& type, int num) override;
  void OnInit(std::vector<TotalItemData> types, std::vector<int> nums) override;

 private:
  void Bind(Binder& bind) override;
  void ShowPicture(const std::string& key, Vec2 position, float scale);

  Ref<Node> emptyImg;
  bool isRoyalReward = false;
};

}  // namespace pellor
