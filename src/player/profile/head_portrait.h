#pragma once

#include <string>

#include "engine/ui/picture.h"
#include "player/rewards/fly_receivers.h"

namespace pellor {

/// An avatar's picture. The player's own is always shown `chosen`, in the gold frame.
std::string HeadPortraitAddress(int avatar, bool chosen);

/// The player's avatar as a place for rewards to fly to.
class HeadPortrait : public Component, public IItemFlyReceiver {
 public:
  /// Shows it, and has rewards fly to it until `Release`.
  void Initialize();
  void Release();

  Node* GetReceiverObject() const override { return node; }
  Vec2 GetItemTargetPos(const TotalItemData&) const override { return node->WorldPosition(); }
  void OnFlyHit(const TotalItemData& type) override;
  void OnFlyEnd(const TotalItemData& type) override { OnFlyHit(type); }

 private:
  void Bind(Binder& bind) override;

  Ref<Picture> portraitImage;
  Ref<Node> punchEffect;
  Scope shown;
};

}  // namespace pellor
