/*
 * Switches components between asleep, running and stopped, firing a hook only when the state
 * really changes, and makes components by name from a table.
 */
#include "engine/scene/component.h"

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace pellor {
namespace {

auto& Factories() {
  // Built on first use, so registrations made by other source files' static initialisers find it
  // ready.
  static std::map<std::string_view, ComponentFactory> factories;
  return factories;
}

}  // namespace

void Component::SetEnabled(bool value) {
  enabled = value;
  if (node) Refresh();
}

void Component::Refresh() {
  if (node->ActiveInHierarchy() && !std::exchange(awake, true))
    Log::Catching("Waking a component", [this] { Awake(); });

  // Worked out after `Awake`, which may itself disable the component or hide the node.
  const bool shouldRun = enabled && node->ActiveInHierarchy();
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (shouldRun) {
    if (!std::exchange(listed, true)) Scene::Instance().updating.emplace_back(this);
    Log::Catching("Enabling a component", [this] { OnEnable(); });
  } else {
    StopAllRoutines();
    Log::Catching("Disabling a component", [this] { OnDisable(); });
  }
}

void Component::Die() {
  StopAllRoutines();
  EndLife();
}

// The keys only view their characters, so `name` must outlive the table, as a literal does. A
// duplicate name keeps the first factory and returns false.
bool RegisterComponentClass(std::string_view name, ComponentFactory factory) {
  return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
  const auto entry = Factories().find(name);
  return entry == Factories().end() ? nullptr : entry->second();
}

}  // namespace pellor
