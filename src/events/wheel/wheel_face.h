#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "events/wheel/wheel_rules.h"
#include "player/slots/item_slot.h"

namespace pellor {

/// The wheel itself: its segments, pointer and lights, and the show of a spin whose outcome is already decided.
class WheelFace : public Component {
 public:
  /// Shows the prizes, with the first segment under the pointer.
  void SetUp(const DTNormalTurntable& table);
  /// Ends when the segment has stopped under the pointer and has flashed.
  Routine Spin(int segmentIndex);
  void HideGlow() { targetGlow->SetActive(false); }
  /// Breaks a spin off.
  void Stop();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { StartRoutine(ShowLightAnim()); }
  void Update() override;
  Routine ShowLightAnim();

  Ref<Node> wheelBody, pointer, targetGlow, sparks;
  Ref<Skeleton> glowAnim;
  std::vector<Ref<ItemSlot>> slots;
  std::vector<Ref<Skeleton>> lights;
  bool isSpining = false;
  int drum = 0;
  Scope spin;
};

}  // namespace pellor
