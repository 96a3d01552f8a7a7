#pragma once

#include <vector>

#include "engine/text/text.h"
#include "engine/tween/tween.h"

/// A pile of coins turning into single ones that fly to the coin bar.
namespace pellor {

/// One spinning coin.
class RotateCoin final : public Component {
 public:
  /// Its layout, and the name of its pool.
  static constexpr char kName[] = "RotateCoin";

  /// Fades in while it grows to `size`.
  void OnShow(float size);
  void OnHide() { node->SetActive(false); }

 private:
  void Bind(Binder& bind) override;

  Ref<Node> skeletonGraphic;
};

class CoinBurst {
 public:
  CoinBurst(int coinCount, float coinSize) : coinCount(coinCount), coinSize(coinSize) {}

  /// Shrinks `pile` away if it is shown, then sends the coins from `icon` one by one while `fadeText` floats up. The
  /// shares need not add up: the bar reads the true count at the end.
  Routine Play(Ref<Node> icon, Ref<Node> pile, Ref<Text> fadeText, int amount, Vec2 targetPos);
  /// Puts the coins back in their pool.
  void Clear();

 private:
  Routine SendCoin(Ref<RotateCoin> coin, Vec2 from, Vec2 targetPos, int share);

  int coinCount;
  float coinSize;
  std::vector<Ref<RotateCoin>> rotateCoins;
  Scope flights;
};

}  // namespace pellor
