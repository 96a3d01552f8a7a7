/*
 * Keeps the game's components on holder nodes under one root and lists them in a registry searched
 * by class name. Root builds the tree on first use, together with the component that drives the
 * modules each frame; Shutdown takes both apart.
 */
#include "framework/game_manager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "framework/resources/object_pool_component.h"

namespace pellor {
namespace {

struct Registry {
  struct Entry {
    std::string typeName;
    Ref<KestrumComponent> component;
  };

  Ref<Node> root;
  std::vector<Entry> entries;
};

class ModuleLoop final : public Component {
  void Update() override {
    if (!GameManager::IsPause) KestrumEntry::Update(Time::Delta(), Time::UnscaledDelta());
  }
};

std::string ClassName(const KestrumComponent& component) {
  // `__cxa_demangle` allocates its result with malloc, hence `std::free` as the deleter.
  const std::unique_ptr<char, void (*)(void*)> spelt(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = spelt.get();
  // "pellor::EventComponent" becomes "EventComponent". Without a colon, `npos + 1` wraps to 0 and
  // the whole name is kept.
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace

Node* GameManager::Root() {
  Ref<Node>& root = Singleton<Registry>().root;
  if (!root) {
    // These are static and outlive a teardown, so a new root starts by resetting them.
    IsPause = IsOnApplicationPase = false;
    CurState.reset();
    root = Node::Root()->CreateChild("GameManager");
    root->Stretch();
    root->AddComponent<ModuleLoop>();
  }
  return root.Get();
}

Node* GameManager::CreateHolder(std::string_view name) {
  Node* holder = Root()->CreateChild(std::string(name));
  holder->Stretch();
  // Inactive until Add has stored the component in its property, so it does not wake before it is
  // published.
  holder->SetActive(false);
  return holder;
}

bool GameManager::RegisterComponent(KestrumComponent* component) {
  if (!component) {
    Log::Error("GameManagerComponent is invaild");
    return false;
  }
  const std::string typeName = ClassName(*component);
  if (GetGameComponent(typeName)) {
    Log::Error("GameManagerComponent type '{0}' is already exist.", typeName);
    return false;
  }
  Singleton<Registry>().entries.push_back({typeName, component});
  Log::Info("Register {0} success", typeName);
  return true;
}

void GameManager::UnregisterComponent(KestrumComponent* component) {
  const std::string typeName = ClassName(*component);
  const auto sameClass = [&](const Registry::Entry& entry) { return entry.typeName == typeName; };
  if (std::erase_if(Singleton<Registry>().entries, sameClass) > 0) {
    Log::Info("Unregister {0} success", typeName);
  } else {
    Log::Warning("{0} not register", typeName);
  }
}

KestrumComponent* GameManager::GetGameComponent(std::string_view typeName) {
  for (const Registry::Entry& entry : Singleton<Registry>().entries) {
    // An entry whose reference has become empty is passed over, so it does not stop a new
    // component of that class from registering.
    if (entry.component && entry.typeName == typeName) return entry.component.Get();
  }
  return nullptr;
}

void GameManager::Shutdown() {
  // Modules go first, while the nodes still exist: the procedure module, for one, reaches its
  // machine through the Fsm component as it shuts down.
  KestrumEntry::Shutdown();
  Registry& registry = Singleton<Registry>();
  registry.entries.clear();
  if (registry.root) registry.root->Destroy();
}

void GameManager::OnLowMemory() {
  Log::Warning("Low memory reported...");
  if (auto* pools = GetGameComponent<ObjectPoolComponent>()) pools->ReleaseAllUnused();
}

}  // namespace pellor
