#pragma once

#include <string>
#include <vector>

#include "player/entrances/entrance_fly_object.h"

namespace pellor {

/// One delivery to an entrance.
struct EntranceFlyObjectEvent {
  /// The picture's whole address.
  std::string spriteKey;
  int objectNum = 1;
  /// Higher plays earlier.
  int priority = 0;
  /// In the space of the entrance.
  Vec2 startPos{0}, endPos{0};
  Ref<Node> targetEntance;
  Action startAction;
  /// It must lead to exactly one `EndEntranceFlyEvent`.
  Action endAction;
  /// Shows half the amount and doubles it before flying.
  bool isDouble = false;
};

/// Plays what the last level earned the map's entrances, as the map step `EntranceFlyObjects`, and ends that step when
/// every entrance has reported back.
class EntranceFlyObjectManager final : public Component {
 public:
  /// Made on first use.
  static EntranceFlyObjectManager& Instance();

  /// Queues the event, or starts it after the others when a show is running. It counts as finished if `owner` is gone
  /// by the time it lands.
  void RegisterEntranceFlyEvent(Owner owner, EntranceFlyObjectEvent event);
  int Count() const { return static_cast<int>(flyEvents.size()); }
  void Init();
  /// With nothing queued it ends the step at once.
  void ShowEntranceFlyObjectsAnim();
  void EndEntranceFlyEvent() { ++finishedFlyCount; }
  /// Drops every event and icon, and ends the step.
  void Clear();

 private:
  struct Registration {
    Owner owner;
    EntranceFlyObjectEvent event;
  };

  void Update() override;
  void Schedule(const Registration& registration);
  void EntranceFlyObjectAnim(const Registration& registration);
  void Recycle(NormalEntranceFlyObject* icon);
  void EndStep();

  std::vector<Registration> flyEvents;
  std::vector<Ref<NormalEntranceFlyObject>> flyObjects;
  int finishedFlyCount = 0;
  int flyCount = 0;
  bool isShowingFlyObjectsAnim = false;
  Scope starts;
};

}  // namespace pellor
