/*
 * Keeps one shared list of modules in falling priority: `Awake` inserts them, `Update` runs them
 * from the front, and `Shutdown` ends them from the back.
 */
#include "framework/core/kestrum_component.h"

#include <algorithm>
#include <list>
#include <ranges>

#include "engine/core/singleton.h"
#include "framework/game_manager.h"

namespace pellor {
namespace {

// A list, because a module may add another during its update.
struct Modules : std::list<Ref<KestrumModule>> {};

}  // namespace

void KestrumComponent::Awake() {
  auto* module = dynamic_cast<KestrumModule*>(this);
  if (!GameManager::RegisterComponent(this) || !module) return;
  Modules& modules = Singleton<Modules>();
  const auto runsLater = [&](const Ref<KestrumModule>& other) {
    return other && other->Priority() < module->Priority();
  };
  // With priorities 5, 0 and 0 in the list, a new 3 goes before the first 0 and a new 0 goes last.
  modules.insert(std::ranges::find_if(modules, runsLater), module);
}

void KestrumEntry::Update(float elapseSeconds, float realElapseSeconds) {
  Modules& modules = Singleton<Modules>();
  modules.remove_if([](const Ref<KestrumModule>& module) { return !module; });
  for (const Ref<KestrumModule>& module : modules) {
    // Tested again, because an earlier module's update may have emptied this reference.
    if (module) module->OnUpdate(elapseSeconds, realElapseSeconds);
  }
}

void KestrumEntry::Shutdown() {
  for (Ref<KestrumModule>& module : Singleton<Modules>() | std::views::reverse) {
    // Emptied before the call, so a second `Shutdown` skips this module.
    if (module) std::exchange(module, nullptr)->Shutdown();
  }
}

}  // namespace pellor
