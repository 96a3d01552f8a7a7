#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/scene/node.h"
#include "player/data/player_data_events.h"
#include "player/items/total_item_data.h"

/// The places where flying rewards land. Positions are in world units.
namespace pellor {

enum class ReceiverType { None, Common, Coin, Star };

/// How an item receiver flinches when an icon lands on it: `PunchScale(kLandingPunch, kLandingPunchSeconds, 1)`.
inline constexpr float kLandingPunch = -0.1f, kLandingPunchSeconds = 0.1f;

class ICoinFlyReceiver {
 public:
  virtual Vec2 CoinFlyTargetPos() const = 0;
  virtual Node* GetReceiverObject() const = 0;
  /// Shown in place of the player's count unless it is 0.
  virtual int ShownNum() const = 0;
  virtual void SetShownNum(int value) = 0;
  /// Each coin that lands comes as a `CoinNumChangeEventArgs` that names its receiver; this comes after the last.
  virtual void OnCoinFlyEnd() = 0;

 protected:
  ~ICoinFlyReceiver() = default;
};

class IItemFlyReceiver {
 public:
  virtual ReceiverType GetReceiverType() const { return ReceiverType::Common; }
  virtual Node* GetReceiverObject() const = 0;
  virtual void OnFlyHit(const TotalItemData&) {}
  virtual void OnFlyEnd(const TotalItemData& type) = 0;
  virtual Vec2 GetItemTargetPos(const TotalItemData& type) const = 0;

 protected:
  ~IItemFlyReceiver() = default;
};

/// Receivers in the order they registered. Each drops out with its owner.
template <class Receiver>
class ReceiverList {
 public:
  /// False when it is already listed.
  bool Add(Owner owner, Receiver* receiver) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner.Alive(); });
    if (std::ranges::count(entries, receiver, &Entry::receiver) > 0) return false;
    entries.push_back({std::move(owner), receiver});
    return true;
  }
  bool Remove(const Receiver* receiver) {
    return std::erase_if(entries, [&](const Entry& entry) { return entry.receiver == receiver; }) > 0;
  }
  /// Null when none passes the test.
  template <class Test>
  Receiver* Latest(Test test) const {
    for (const Entry& entry : entries | std::views::reverse) {
      if (entry.owner.Alive() && test(*entry.receiver)) return entry.receiver;
    }
    return nullptr;
  }

 private:
  struct Entry {
    Owner owner;
    Receiver* receiver;
  };

  std::vector<Entry> entries;
};

}  // namespace pellor
