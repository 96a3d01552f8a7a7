#pragma once

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace pellor {

class Binder;
class Node;

/// Behaviour attached to a node, which owns it. It is *running* while it is enabled and its node is active in the
/// scene.
class Component : public Object {
 public:
  Node* GetNode() const { return node; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool Running() const { return running; }

  /// Launches a routine that also ends when this component stops running.
  void StartRoutine(Routine routine) { Launch(routines, std::move(routine)); }
  void StopAllRoutines() { routines.Cancel(); }

 protected:
  Component() = default;

  /// Takes settings and the nodes it works with from its layout, once the whole tree is built. Overrides call the base.
  virtual void Bind(Binder&) {}
  /// Once, when the node is first active in the scene.
  virtual void Awake() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// When the node is destroyed, woken or not. References to the dying tree still hold.
  virtual void OnDestroy() {}

  Node* node = nullptr;

 private:
  friend class LayoutBuilder;
  friend class Node;
  friend class Scene;

  /// Every frame while running. Components that do not override it are not asked again.
  virtual void Update() { updates = false; }
  /// After tweens and routines, in the same way.
  virtual void LateUpdate() { lateUpdates = false; }

  void Refresh();
  void Die();

  Scope routines;
  bool enabled = true;
  bool running = false;
  bool awake = false;
  bool started = false;
  bool destroyed = false;
  bool listed = false;
  bool updates = true;
  bool lateUpdates = true;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponentClass(std::string_view name, ComponentFactory factory);
/// Null for a class that was not registered.
std::unique_ptr<Component> MakeComponent(std::string_view name);

}  // namespace pellor

/// Lets layouts name a component class. Put it in the class's source file.
#define PELLOR_COMPONENT(Class)                          \
  [[maybe_unused]] static const bool k##Class##IsKnown = \
      RegisterComponentClass(#Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
