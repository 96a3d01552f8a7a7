#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

/// Small components that a layout carries and that act by themselves while their node is shown.
namespace pellor {

/// Pops its `switchObjects` in, one after another, round and round.
class ObjectSwitchAnim : public Component {
  void Bind(Binder& bind) override;
  void OnEnable() override { StartRoutine(Cycle()); }
  void OnDisable() override;
  Routine Cycle();

  std::vector<Ref<Node>> switchObjects;
  float switchInterval = 1.2f;
};

/// Springs up from nothing each time it is shown.
class UIAnimUtil : public Component {
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 TargetScale{1};
  float AnimTime = 0.4f;
};

/// Shows nodes some time after it is shown itself: `<delay delayObject="Star" delayTime="0.5" isLoop="false"/>`.
class SetDelayTime : public Component {
  struct Entry {
    float delayTime = 0;
    Ref<Node> delayObject;
    /// Starts the shared timer again.
    bool isLoop = false;
  };

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void Update() override;

  std::vector<Entry> delayObj;
  float timer = 0;
};

/// Lifts its node to the drawing order `layerOrder` when it wakes.
class MeshRendererLayerChanger : public Component {
  void Bind(Binder& bind) override;
  void Awake() override { node->sortingOrder = sortingOrder; }

  int sortingOrder = 0;
};

/// Reports its node coming onto the screen and leaving it.
class UguiVisible : public Component {
 public:
  bool IsVisible() const { return isVisible; }

  Signal<bool> OnChangeVisibleCallback;

 private:
  void LateUpdate() override;
  void OnDisable() override { SetVisible(false); }
  void SetVisible(bool visible);

  bool isVisible = false;
};

/// Holds the settings of a pinch and a drag. The game is played with one finger, so nothing acts on them.
class UIScaleMoveControl : public Component {
 public:
  bool canActive = false;
  bool isActiveDrag = false;
  bool isScaled = false;
  float standardDistance = 0;
};

/// Plays its skeleton's starting clip once at a time, with a random pause of up to `RandomDelayTime` before each.
class SkeletonGraphicControl : public Component {
  void Bind(Binder& bind) override;
  void OnEnable() override { StartRoutine(Replay()); }
  Routine Replay();

  Ref<Skeleton> skeleton;
  float RandomDelayTime = 0;
};

}  // namespace pellor
