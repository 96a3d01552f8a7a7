/*
 * Gives each load or build a numbered request and takes it through a size check before the work
 * starts. `Begin` holds the part they share: it records the request, asks `GameManager::Download`
 * what is missing, then either fails or runs the given `Load`. `requests` is the shared state: an
 * id that is no longer in it has been released or has failed, and the later steps check for that.
 * Built instances stay in it until they are released or destroyed.
 */
#include "framework/resources/resource_component.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/layout/layouts.h"
#include "framework/resources/download_component.h"

namespace pellor {
namespace {

void CheckName(const std::string& assetName) {
  if (assetName.empty()) throw std::invalid_argument("Asset name is invalid.");
}

}  // namespace

AssetHandle ResourceComponent::Begin(Owner owner, const std::string& assetName, std::string_view verb, Failure onFailed,
                                     Load load) {
  // An empty name throws to the caller straight away and doesn't go through `onFailed`.
  CheckName(assetName);
  Clear();
  // Ids start at 1, which leaves 0 to mark a handle that is not valid.
  const int id = ++serialId;
  requests[id] = {owner};

  const auto fail = [this, id, onFailed = std::move(onFailed)](LoadResourceStatus status, const std::string& message) {
    // The request is gone before the callback runs, so the callback finds it no longer loading and
    // may ask for the same asset again.
    requests.erase(id);
    Invoke(onFailed, status, message);
  };
  const auto onSize = [=, this](int64_t missingBytes) {
    // The size arrives in a later frame, and `Release` may have removed the request by then.
    if (!requests.contains(id)) {
      const std::string message = fmt::format("{0} asset '{1}' request has released", verb, assetName);
      Log::Warning("{0}", message);
      fail(LoadResourceStatus::DependencyError, message);
    } else if (missingBytes > 0) {
      Log::Warning("Asset {0} Need download", assetName);
      fail(LoadResourceStatus::NotReady, fmt::format("Asset '{0}' need download", assetName));
    } else {
      // `load` gets its own way to fail, so that every kind of load reports an asset it can't
      // produce as `AssetError`.
      load(id, [=] { fail(LoadResourceStatus::AssetError, fmt::format("Can not load asset '{0}'", assetName)); });
    }
  };
  // The answer is deferred, so the caller has its handle before either callback can run.
  GameManager::Download->GetDownloadSize(std::move(owner), assetName, onSize, [=](const std::string& message) {
    Log::Error("Get Asset {0} GetDownloadSize Error", assetName);
    fail(LoadResourceStatus::NotExist, message);
  });
  return {id, assetName};
}

AssetHandle ResourceComponent::LoadAssetAsync(Owner owner, const std::string& assetName,
                                              std::function<void(Sprite)> onLoaded, Failure onFailed) {
  return Begin(owner, assetName, "load", std::move(onFailed), [=, this](int id, const Action& fail) {
    Assets::LoadSpriteAsync(owner, assetName, Guarded(this, [=, this](Sprite sprite) {
                              // Erasing doubles as the test whether the request still stands. If
                              // it was released while the sprite was loading, neither callback is
                              // called. An empty sprite counts as a failure.
                              if (requests.erase(id) > 0) sprite ? Invoke(onLoaded, sprite) : fail();
                            }));
  });
}

AssetHandle ResourceComponent::InstantiateAsync(Owner owner, const std::string& assetName, Node* parent,
                                                std::function<void(Node*)> onBuilt, Failure onFailed) {
  const Ref<Node> home = parent ? parent : Node::Root();
  return Begin(std::move(owner), assetName, "Instantiate", std::move(onFailed), [=, this](int id, const Action& fail) {
    // `home` is empty when the parent was destroyed during the wait, and that fails in the same
    // way as a layout that can't be built.
    Node* instance = home ? Layouts::Instantiate(assetName, home.Get()) : nullptr;
    if (!instance) return fail();
    // Replaces the pending request. The owner is left out on purpose of lifetime: from now on the
    // entry lasts as long as the instance, not the owner. It is stored before `onBuilt`, so the
    // callback can already release the handle.
    requests[id] = {.loading = false, .instance = instance};
    Invoke(onBuilt, instance);
  });
}

AssetHandle ResourceComponent::InstantiateAsync(Owner owner, const std::string& assetName, Vec2 worldPosition,
                                                float rotation, Node* parent, std::function<void(Node*)> onBuilt,
                                                Failure onFailed) {
  const auto place = [=](Node* instance) {
    instance->SetWorldPosition(worldPosition);
    instance->rotation = rotation;
    Invoke(onBuilt, instance);
  };
  return InstantiateAsync(std::move(owner), assetName, parent, place, std::move(onFailed));
}

bool ResourceComponent::IsAssetLoading(const AssetHandle& handle) const {
  const auto request = requests.find(handle.id);
  // A request whose owner has gone can linger until the next `Clear`, so the owner is checked as
  // well.
  return request != requests.end() && request->second.loading && request->second.owner.Alive();
}

void ResourceComponent::HasAsset(Owner owner, const std::string& assetName,
                                 std::function<void(HasAssetResult)> onAnswer) {
  CheckName(assetName);
  const auto onSize = [=](int64_t missingBytes) {
    // `onAnswer` is called directly, without `Invoke`, so it must not be empty.
    if (missingBytes <= 0) return onAnswer(HasAssetResult::AssetOnDisk);
    onAnswer(GameManager::Download->IsDownloading(assetName) ? HasAssetResult::NotReady : HasAssetResult::NeedDownload);
  };
  GameManager::Download->GetDownloadSize(std::move(owner), assetName, onSize,
                                         [=](const std::string&) { onAnswer(HasAssetResult::NotExist); });
}

void ResourceComponent::Release(const AssetHandle& handle) {
  // Taking the entry out is what makes a pending request fail: `onSize` no longer finds its id and
  // reports `DependencyError`. Such a request has no instance yet, so nothing is destroyed. An
  // unknown or already released handle does nothing.
  if (const auto request = requests.extract(handle.id)) {
    Log::Debug("Release:assetHandle is {0}!", handle.name);
    ReleaseInstance(request.mapped().instance.Get());
  }
}

void ResourceComponent::ReleaseInstance(Node* instance) {
  if (instance) instance->Destroy();
}

void ResourceComponent::Clear() {
  // A pending request goes when its owner has gone, a finished one when its instance has been
  // destroyed. `Begin` calls this each time, which keeps the map from filling up with dead
  // entries.
  std::erase_if(requests, [](const auto& entry) {
    const Request& request = entry.second;
    return request.loading ? !request.owner.Alive() : !request.instance;
  });
}

}  // namespace pellor
