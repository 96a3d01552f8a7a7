/*
 * Takes a row's instance from the object pool in a deferred request and gives it back on
 * unspawning, which also cancels a request still pending.
 */
#include "widgets/lists/scroll_column.h"

#include "framework/resources/object_pool_component.h"
#include "widgets/lists/scroll_area.h"

namespace pellor {

PooledColumn::PooledColumn(ScrollArea* scrollArea, float height, int index, std::string assetName, std::string poolName,
                           std::string id)
    : ScrollColumn(scrollArea, height, index, std::move(id)),
      assetName(std::move(assetName)),
      poolName(std::move(poolName)) {}

void PooledColumn::Spawn(Spawned onSpawned) {
  if (instance) return Invoke(onSpawned, false);
  // A repeated call while the request is pending only replaces the callback, so the row is placed
  // by the latest SpawnPass(), not the first.
  whenSpawned = std::move(onSpawned);
  if (std::exchange(spawning, true)) return;
  Defer(request, [this] {
    spawning = false;
    instance = GameManager::ObjectPool->SpawnNow(assetName, poolName, scrollArea->content.Get());
    if (!instance) return;
    OnSpawn();
    InvokeOnce(whenSpawned, true);
  });
}

void PooledColumn::Unspawn() {
  if (std::exchange(spawning, false)) request.Cancel();
  if (!instance) return;
  OnUnspawn();
  GameManager::ObjectPool->Unspawn(poolName, std::exchange(instance, nullptr).Get());
}

}  // namespace pellor
