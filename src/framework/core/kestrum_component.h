#pragma once

#include "engine/scene/component.h"

/// The services under the game's root, and the loop that gives them their turn each frame.
namespace pellor {

/// A service. It registers with the root when it wakes, so an override of `Awake` calls the base.
class KestrumComponent : public Component {
 protected:
  void Awake() override;
};

/// A service with a place in the module loop: higher priorities first, equal ones in the order they woke.
class KestrumModule : public KestrumComponent {
 public:
  virtual int Priority() const { return 0; }
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() {}
};

namespace KestrumEntry {

void Update(float elapseSeconds, float realElapseSeconds);
/// From the last module to the first.
void Shutdown();

}  // namespace KestrumEntry
}  // namespace pellor
