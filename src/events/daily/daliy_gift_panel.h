#pragma once

#include <optional>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/center_form.h"
#include "player/items/total_item_data.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The daily gift: pick one of three boxes, and double what is in it for an ad. The gift is saved as it is drawn.
class DaliyGiftPanel final : public CenterForm {
 public:
  /// Leaves before a pick, and collects after the draw.
  void OnEscapeBtnClicked() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  Routine Open(size_t box);
  void DrawAndShowReward();
  void RefreshBtn();
  void OnDoubleClick();
  void OnRewardAdEarned();
  void Collect();
  Routine Leave();

  Ref<DelayButton> Collect_Btn, Double_Btn;
  std::vector<Ref<Skeleton>> Gifts;
  std::vector<Vec2> giftPlaces;
  Ref<Picture> Reward_Obj;
  Ref<Text> Reward_Text;
  Ref<GlyphonLocalize> Tittle_Text;
  Ref<Node> Reward_CanvasGroup, OpenChest_Effect, Gift_Group;
  /// Says what to do while no gift is open, where the buttons will stand once one is.
  Ref<Node> pickHint;

  std::optional<ItemData> recordItemRewardData;
  /// The day whose gift this is, which the clock may have left by the time it is collected.
  int giftDay = 0;
  bool picked = false;
  bool isWatchAds = false;
  bool doubled = false;
  bool collected = false;
};

}  // namespace pellor
