#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace pellor {

class ScrollArea;

/// A row of a `ScrollArea`. It has a node, its instance, only while it is near the viewport.
class ScrollColumn : public Object {
 public:
  /// Told whether the instance is new.
  using Spawned = std::function<void(bool)>;

  ScrollColumn(ScrollArea* scrollArea, float height, int index, std::string id = {})
      : index(index), scrollArea(scrollArea), height(height), id(std::move(id)) {}

  const std::string& ID() const { return id; }
  float Height() const { return height; }
  Node* Instance() const { return instance.Get(); }

  /// The row's kind.
  virtual std::string_view ColumnName() const { return {}; }
  /// Calls back once there is an instance, and never if the row is unspawned first.
  virtual void Spawn(Spawned onSpawned) = 0;
  virtual void Unspawn() = 0;
  /// The last `Unspawn`.
  virtual void Release() { Unspawn(); }
  /// Redraws the instance, if there is one, from the row's data and `index`.
  virtual void Refresh() = 0;
  /// False while a spawn is under way.
  virtual bool CheckSpawnComplete() const { return true; }

  int index;

 protected:
  ScrollArea* scrollArea;
  Ref<Node> instance;

 private:
  float height;
  std::string id;
};

/// The usual row: its instance is a layout, taken from an object pool.
class PooledColumn : public ScrollColumn {
 public:
  PooledColumn(ScrollArea* scrollArea, float height, int index, std::string assetName, std::string poolName,
               std::string id = {});

  std::string_view ColumnName() const override { return assetName; }
  void Spawn(Spawned onSpawned) final;
  void Unspawn() final;
  bool CheckSpawnComplete() const override { return !spawning; }

 protected:
  /// The instance has arrived; by default it is refreshed.
  virtual void OnSpawn() { Refresh(); }
  /// The instance is about to go back.
  virtual void OnUnspawn() {}

 private:
  std::string assetName, poolName;
  Spawned whenSpawned;
  bool spawning = false;
  Scope request;
};

/// Announces that a row has its instance.
struct ScrollColumnSpawnCompletedEventArgs {
  std::string ParentAssetName;
  std::string InstanceAssetName;
  bool IsLater = false;
};

}  // namespace pellor
