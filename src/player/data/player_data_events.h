#pragma once

#include "engine/core/math.h"

/// The events on which bars redraw or count up.
namespace pellor {

class ICoinFlyReceiver;

struct CoinNumChangeEventArgs {
  /// Negative for coins spent; 0 asks for a redraw.
  int ChangeNum = 0;
  /// The target that a flying coin hit, if any. Only for comparing: it may be gone by the time the event arrives.
  const ICoinFlyReceiver* CoinFlyReceiver = nullptr;
};

struct StarNumRefreshEventArgs {};

class ILifeFlyReceiver {
 public:
  virtual Vec2 LifeFlyTargetPos() const = 0;
  virtual void OnLifeFlyHit() = 0;
  virtual void OnLifeFlyEnd() = 0;

 protected:
  ~ILifeFlyReceiver() = default;
};

struct LifeNumChangeEventArgs {
  int ChangeNum = 0;
  const ILifeFlyReceiver* LifeFlyReceiver = nullptr;
};

class IDiamondFlyReceiver {
 public:
  virtual Vec2 DiamondFlyTarget() const = 0;
  virtual void OnDiamondFlyHit() = 0;
  virtual void OnDiamondFlyEnd() = 0;

 protected:
  ~IDiamondFlyReceiver() = default;
};

struct DiamondNumChangedEventArgs {
  int ChangeNum = 0;
  const IDiamondFlyReceiver* DiamondFlyReceiver = nullptr;
};

struct DoubleRewardTimeAddEventArgs {};

struct CoinsBankAnimCompleteEventArgs {
  bool CoinsBankAnimComplete = false;
};

struct PlayerDataChangeEventArgs {
  bool IsNameChanged = false;
};

}  // namespace pellor
