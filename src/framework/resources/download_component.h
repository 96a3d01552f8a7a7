#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"

namespace pellor {

/// Where assets that are not on the device would come from. The base is the game as shipped, with everything on board.
class ContentSource {
 public:
  virtual ~ContentSource() = default;

  /// None for an address that does not exist.
  virtual std::optional<int64_t> MissingBytes(const std::string& key);
  /// Moves a download along, once a frame. Throws when it fails.
  virtual void Fetch(const std::string& /*key*/) {}
};

/// Says what an asset still needs from the network, and can get it.
class DownloadComponent final : public KestrumComponent {
 public:
  using Failure = std::function<void(const std::string& message)>;
  struct Handlers {
    std::function<void(int64_t bytes, float fraction)> onProgress;
    std::function<void(int64_t bytes)> onComplete;
    Failure onError;
  };

  /// Answers in the next frame.
  void GetDownloadSize(Owner owner, std::string key, std::function<void(int64_t)> onSize, Failure onFailed);
  /// Stops when its owner goes.
  void Download(Owner owner, std::string key, Handlers handlers);
  bool IsDownloading(const std::string& key) const;

  std::unique_ptr<ContentSource> source = std::make_unique<ContentSource>();

 private:
  int64_t MissingBytes(const std::string& key) const;
  Routine RunDownload(std::string key, Handlers handlers);

  std::map<std::string, Owner> downloads;
};

}  // namespace pellor
