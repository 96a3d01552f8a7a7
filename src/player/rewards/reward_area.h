#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "player/data/insertion_map.h"
#include "player/rewards/icons/fly_reward.h"

namespace pellor {

/// Counts by item, in the order the items first came.
using RewardSet = InsertionMap<TotalItemData, int>;

/// Holds the icons of one show: it makes one for each item, lays them out, pops them in and sends them flying.
class RewardArea : public Component {
 public:
  /// Skips an item that a caller has added an icon for.
  virtual void OnInit(const RewardSet& rewardsDic, bool autoGetReward);
  virtual bool CheckLoadComplete() const { return loadingItems.empty(); }
  virtual void OnShow(Action callback);
  /// A background or tile skin ends in the popup that offers to use it, and the completion waits for that to close.
  virtual void ShowGetRewardAnim(Action onGetRewardComplete);
  /// Also moves the pending counts into the main ones.
  virtual void OnHide();
  virtual void OnReset();
  virtual void OnRelease();
  virtual Vec2 GetRewardLocalPosition(int index) const;

  void AddRewardFlyObject(FlyReward* icon) { rewardFlyObjects.emplace_back(icon); }
  /// Doubles what the icons show, and grants nothing. Calls back a second later.
  void DoubleNumberText(Owner owner, Action callback);
  int IconCount() const { return static_cast<int>(rewardFlyObjects.size()); }
  int RewardTypeCount() const { return rewardTypeCount; }

  /// Replaces the layout for one show: where each icon stands in the world.
  void SetWorldLayout(std::function<Vec2(int index)> layout) { worldLayout = std::move(layout); }
  RewardSet RewardsDic;

 protected:
  /// The icon's layout, and the name of its pool.
  virtual std::string FlyRewardName(const TotalItemData& type) const;
  virtual void InternalInitReward(const TotalItemData& type, int num, bool autoGetReward);

  std::vector<Ref<FlyReward>> rewardFlyObjects;
  /// Owns the loads, delays and routines of one show.
  Scope show;

 private:
  Routine Collect(Action onGetRewardComplete);
  void OfferToUse(FlyReward* icon, Action onGetRewardComplete);

  std::set<TotalItemData> loadingItems;
  std::function<Vec2(int index)> worldLayout;
  int rewardTypeCount = 0;
  bool isRleased = false;
};

/// An area whose icons burst out of a chest and stand above it.
class ChestRewardArea : public RewardArea {
 public:
  void OnShow(Action callback) override { Launch(show, Burst(std::move(callback))); }
  Vec2 GetRewardLocalPosition(int index) const override;

 protected:
  void Bind(Binder& bind) override;

 private:
  Routine Burst(Action callback);

  Ref<Node> startPos;
  float delayTime = 0.4f;
  float deltaY = 200;
};

}  // namespace pellor
