/*
 * Keeps built layouts for reuse instead of building them anew. `SpawnNow` does the work for every
 * way of spawning: it takes a free object of the same layout or builds one, and `Unspawn` puts it
 * back, hidden, under this component's node. The deferred versions wrap it and add a world
 * position or a timed return. A periodic sweep destroys what has lain idle too long.
 */
#include "framework/resources/object_pool_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/layout/layouts.h"
#include "engine/tween/tween.h"

namespace pellor {
namespace {

constexpr float kExpirySeconds = 60;
constexpr float kSweepInterval = 5;

}  // namespace

// Records the pose at once after building, before any user has touched the object, so it is the
// layout's own.
ObjectPoolComponent::PooledObject::PooledObject(std::string_view name, Node* target)
    : name(name),
      target(target),
      position(target->anchoredPosition),
      scale(target->scale),
      rotation(target->rotation),
      alpha(target->alpha) {}

void ObjectPoolComponent::PooledObject::RestorePose() const {
  target->anchoredPosition = position;
  target->scale = scale;
  target->rotation = rotation;
  target->alpha = alpha;
}

void ObjectPoolComponent::Spawn(Owner owner, std::string assetName, std::string poolName, Node* parent,
                                Spawned onSpawned) {
  // Held as a `Ref` because the parent may be destroyed before the deferred call. In that case
  // nothing is spawned and there is no callback.
  const Ref<Node> home = parent ? parent : Node::Root();
  Defer(std::move(owner), Guarded(this, [=, this] {
          if (Node* object = home ? SpawnNow(assetName, poolName, home.Get()) : nullptr) Invoke(onSpawned, object);
        }));
}

void ObjectPoolComponent::Spawn(Owner owner, std::string assetName, std::string poolName, Vec2 worldPosition,
                                Node* parent, Spawned onSpawned) {
  Spawn(std::move(owner), std::move(assetName), std::move(poolName), parent, [=](Node* object) {
    object->SetWorldPosition(worldPosition);
    Invoke(onSpawned, object);
  });
}

void ObjectPoolComponent::SpawnWithRecycle(Owner owner, std::string assetName, std::string poolName, float seconds,
                                           Vec2 worldPosition, Node* parent, Spawned onSpawned) {
  Spawn(std::move(owner), std::move(assetName), poolName, worldPosition, parent, [=, this](Node* object) {
    // The timer belongs to this one use, and `Unspawn` cancels it. Without that, an object
    // returned early and spawned again would be taken from its new user when the old timer ran
    // out. It is set before `onSpawned`, which may therefore return the object at once.
    Delay(Find(poolName, object)->use, seconds,
          [this, poolName, object = Ref(object)] { Unspawn(poolName, object.Get()); });
    Invoke(onSpawned, object);
  });
}

Node* ObjectPoolComponent::SpawnNow(std::string_view assetName, const std::string& poolName, Node* parent) {
  Pool& pool = pools[poolName];
  // One pool may hold several layouts, so the name has to match too. Entries whose node was
  // destroyed elsewhere are passed over until a sweep removes them.
  auto pooled = std::ranges::find_if(
      pool, [&](const PooledObject& other) { return !other.inUse && other.target && other.name == assetName; });
  if (pooled == pool.end()) {
    Node* built = Layouts::Instantiate(assetName, parent);
    if (!built) {
      Log::Error("Can not load asset '{0}'", assetName);
      return nullptr;
    }
    pooled = pool.emplace(pool.end(), assetName, built);
  } else {
    // A reused object may have been moved, scaled or faded by its last user, so its recorded pose
    // is put back. A newly built one has it already.
    pooled->target->SetParent(parent);
    pooled->RestorePose();
  }
  pooled->inUse = true;
  pooled->target->SetActive(true);
  return pooled->target.Get();
}

void ObjectPoolComponent::Reserve(std::string_view assetName, const std::string& poolName, int count) {
  for (; count > 0; --count) {
    Node* built = Layouts::Instantiate(assetName, node);
    // The first failure ends the whole request, as the same layout is asked for each time.
    if (!built) return Log::Error("Can not load asset '{0}'", assetName);
    built->SetActive(false);
    pools[poolName].emplace_back(assetName, built).isReserved = true;
  }
}

void ObjectPoolComponent::Unspawn(std::string_view poolName, Node* object) {
  if (!object) return;
  // Throws for a pool that doesn't exist, but gives null for an object that isn't in it, which is
  // only logged.
  PooledObject* pooled = Find(poolName, object);
  if (!pooled) return Log::Error("{0} is not of the pool {1}", object->name, poolName);
  pooled->inUse = false;
  pooled->lastUseTime = Time::RealNow();
  pooled->use.Cancel();
  // A tween left running would go on changing the object after it was put away, and on into its
  // next use.
  Tween(object).Kill();
  object->SetActive(false);
  // Moved away from the user's parent, so the object no longer shares that parent's fate.
  object->SetParent(node);
}

ObjectPoolComponent::PooledObject* ObjectPoolComponent::Find(std::string_view poolName, const Node* object) {
  const auto pool = pools.find(poolName);
  if (pool == pools.end()) throw std::invalid_argument(fmt::format("Can not find {0} Object Pool", poolName));
  // The pointer returned stays good while other objects come and go, because a list doesn't move
  // its elements.
  const auto found = std::ranges::find_if(pool->second, [object](const auto& other) { return other.target == object; });
  return found == pool->second.end() ? nullptr : &*found;
}

void ObjectPoolComponent::DestroyObjectPool(std::string_view poolName) {
  const auto found = pools.find(poolName);
  if (found == pools.end()) return;
  for (const PooledObject& pooled : found->second) {
    if (pooled.target) pooled.target->Destroy();
  }
  // `poolName` may be a view of this entry's own key, as it is when `DestroyAllObjectPools` calls,
  // so it must not be read after this.
  pools.erase(found);
}

void ObjectPoolComponent::DestroyAllObjectPools() {
  while (!pools.empty()) DestroyObjectPool(pools.begin()->first);
}

void ObjectPoolComponent::OnUpdate(float, float realElapseSeconds) {
  sinceSweep += realElapseSeconds;
  if (sinceSweep < kSweepInterval) return;
  // Starts again from zero rather than carrying the excess over, so a long frame brings one sweep
  // and not several in a row.
  sinceSweep = 0;
  ReleaseUnused(kExpirySeconds);
}

void ObjectPoolComponent::ReleaseUnused(float idleSeconds) {
  for (auto& [name, pool] : pools) {
    for (const PooledObject& pooled : pool) {
      // An idle time of 0, as `ReleaseAllUnused` passes, lifts the protection of reserved objects.
      // Those in use are kept either way.
      const bool kept = pooled.inUse || (pooled.isReserved && idleSeconds > 0);
      // An object returned at second 100 is still kept by a sweep at 158 and goes with one at 163.
      const bool expired = !kept && Time::RealNow() - pooled.lastUseTime >= idleSeconds;
      if (expired && pooled.target) pooled.target->Destroy();
    }
    // Removal is a separate pass, so the loop above never erases from the list it walks. It also
    // drops entries whose node was destroyed by someone else.
    pool.remove_if([](const PooledObject& pooled) { return !pooled.target; });
  }
}

}  // namespace pellor
