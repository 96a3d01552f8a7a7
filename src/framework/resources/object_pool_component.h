#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"

namespace pellor {

/// Named pools of built layouts, for things that come and go often: tiles, effects, list rows. An object comes out
/// active, with the position, scale, rotation and alpha of its layout; whatever else was changed is the user's to
/// reset.
class ObjectPoolComponent final : public KestrumModule {
 public:
  using Spawned = std::function<void(Node*)>;

  /// Calls back in the next frame, in the order asked. A layout that cannot be built is logged and never called back.
  void Spawn(Owner owner, std::string assetName, std::string poolName, Node* parent, Spawned onSpawned);
  void Spawn(Owner owner, std::string assetName, std::string poolName, Vec2 worldPosition, Node* parent,
             Spawned onSpawned);
  /// The object goes back by itself after `seconds`, even when its owner has gone.
  void SpawnWithRecycle(Owner owner, std::string assetName, std::string poolName, float seconds, Vec2 worldPosition,
                        Node* parent, Spawned onSpawned = {});
  /// At once; null when the layout cannot be built.
  Node* SpawnNow(std::string_view assetName, const std::string& poolName, Node* parent);
  /// Builds so many ahead of their use. They never expire, though `ReleaseAllUnused` takes them too.
  void Reserve(std::string_view assetName, const std::string& poolName, int count);
  /// Stops the object's own tweens and puts it away. Harmless for one that is already back.
  void Unspawn(std::string_view poolName, Node* object);

  void ReleaseAllUnused() { ReleaseUnused(0); }
  /// Destroys the pool's objects, those in use too.
  void DestroyObjectPool(std::string_view poolName);
  void DestroyAllObjectPools();

  int Priority() const override { return 6; }
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override { DestroyAllObjectPools(); }

 private:
  struct PooledObject {
    PooledObject(std::string_view name, Node* target);
    void RestorePose() const;

    std::string name;
    Ref<Node> target;
    Vec2 position, scale;
    float rotation, alpha;
    bool inUse = false;
    bool isReserved = false;
    double lastUseTime = 0;
    /// Owns the timer of one spawning.
    Scope use;
  };
  using Pool = std::list<PooledObject>;

  PooledObject* Find(std::string_view poolName, const Node* object);
  void ReleaseUnused(float idleSeconds);

  std::map<std::string, Pool, std::less<>> pools;
  float sinceSweep = 0;
};

}  // namespace pellor
