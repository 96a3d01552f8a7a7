#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/assets/sprite.h"
#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"

namespace pellor {

enum class LoadResourceStatus { Success, NotExist, NotReady, DependencyError, TypeError, AssetError };
enum class HasAssetResult { NotExist, NeedDownload, NotReady, AssetOnDisk };

/// One request to the loader.
struct AssetHandle {
  bool IsValid() const { return id != 0; }
  bool operator==(const AssetHandle&) const = default;

  int id = 0;
  std::string name;
};

/// Loads sprites and builds layouts by address, always in a later frame, after checking that they are on the device. A
/// request is dropped with its owner. A sprite needs no releasing: it lasts as long as someone holds it.
class ResourceComponent final : public KestrumComponent {
 public:
  using Failure = std::function<void(LoadResourceStatus, const std::string& message)>;

  AssetHandle LoadAssetAsync(Owner owner, const std::string& assetName, std::function<void(Sprite)> onLoaded,
                             Failure onFailed = {});
  /// The instance belongs to `parent`, or to the scene's root when that is null.
  AssetHandle InstantiateAsync(Owner owner, const std::string& assetName, Node* parent,
                               std::function<void(Node*)> onBuilt, Failure onFailed = {});
  AssetHandle InstantiateAsync(Owner owner, const std::string& assetName, Vec2 worldPosition, float rotation,
                               Node* parent, std::function<void(Node*)> onBuilt, Failure onFailed = {});
  bool IsAssetLoading(const AssetHandle& handle) const;
  void HasAsset(Owner owner, const std::string& assetName, std::function<void(HasAssetResult)> onAnswer);

  /// Makes a pending request fail, or destroys the instance that it built.
  void Release(const AssetHandle& handle);
  void ReleaseInstance(Node* instance);
  /// Forgets the requests that have nothing left to release.
  void Clear();

 private:
  struct Request {
    Owner owner;
    bool loading = true;
    Ref<Node> instance;
  };
  /// Starts the load proper, given the request's id and what to do when it comes to nothing.
  using Load = std::function<void(int id, const Action& fail)>;

  AssetHandle Begin(Owner owner, const std::string& assetName, std::string_view verb, Failure onFailed, Load load);

  std::map<int, Request> requests;
  int serialId = 0;
};

}  // namespace pellor
