#pragma once

#include <string_view>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/picture.h"
#include "player/items/total_item_data.h"

namespace pellor {

/// The icon of one item in a show. It pops in with its count and, once collected, flies to its receiver.
class FlyReward : public Component {
 public:
  /// Its layout, and the name of its pool.
  virtual std::string_view Name() const = 0;
  /// The more kinds a show has, the smaller its icons.
  virtual void OnInit(const TotalItemData& type, int num, int rewardTypeCount, bool autoGet);
  virtual void OnReset();
  /// Stops whatever it is doing.
  virtual void OnRelease();
  virtual void OnShow(Action callback = {});
  void OnHide(const Action& callback = {});

  /// Doubles the count shown, and grants nothing.
  virtual void DoubleNumberText();
  virtual void RefreshAmountText();
  void ShowRewardBgEffect() { SetShown(rewardBgEffect.Get(), true); }
  void HideRewardBgEffect() { SetShown(rewardBgEffect.Get(), false); }
  void ShowRewadShowEffect() { SetShown(rewardShowEffect.Get(), true); }
  void HideRewardShowEffect() { SetShown(rewardShowEffect.Get(), false); }

  /// Starts the flight to a world position. A flight that fails counts as finished.
  void Fly(Vec2 targetPos) { Launch(use, FlyAndFinish(targetPos)); }
  bool HasSetOff() const { return hasSetOff; }
  bool GetRewardAnimFinish() const { return getRewardAnimFinish; }

  const TotalItemData& RewardType() const { return rewardType; }
  int RewardNum() const { return rewardNum; }
  bool AutoGetReward() const { return autoGetReward; }
  /// It belongs to whoever made it, not to the area's pools.
  bool IsLocked() const { return isLocked; }

 protected:
  void Bind(Binder& bind) override;
  void OnDestroy() override { use.Cancel(); }
  /// The flight is finished when this ends.
  virtual Routine ShowGetRewardAnim(Vec2 targetPos) = 0;

  /// The pop-in of coins and of the retired icons; the others pop in quicker, each step alike.
  static constexpr float kPopGrowSeconds = 0.16f, kPopSettleSeconds = 0.2f, kQuickPopSeconds = 0.15f;

  /// Activates the icon and springs `part` from 0.4 of its size to 1.1, down to `dip` and back.
  void PopIn(Node* part, float growSeconds, float settleSeconds, float dip, Action callback);
  /// Backs away by `backswing` world units, dives into the target while shrinking, and tells the item's receiver.
  Routine Dive(Vec2 targetPos, float backswing, float endScale, float shrinkSeconds = 0.34f);
  static void SetShown(Node* part, bool shown) {
    if (part) part->SetActive(shown);
  }

  Ref<Node> body;
  /// A layout may leave these out.
  Ref<Picture> rewardImage;
  Ref<Text> numText;
  Ref<Node> rewardBgEffect, rewardShowEffect;
  TotalItemData rewardType;
  int rewardNum = 0;
  bool isLocked = false;
  /// Owns the motion of one use of the icon.
  Scope use;

 private:
  Routine FlyAndFinish(Vec2 targetPos);

  bool autoGetReward = false;
  bool hasSetOff = false;
  bool getRewardAnimFinish = false;
};

/// The unit vector from one point towards another, or zero when they meet.
inline Vec2 Heading(Vec2 from, Vec2 to) { return from == to ? Vec2(0) : glm::normalize(to - from); }

}  // namespace pellor
