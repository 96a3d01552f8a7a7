#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "platform/time/date_time.h"

namespace pellor {

struct PlatformOptions {
  /// Empty for the user's own data folder.
  std::filesystem::path dataDirectory;
  /// The local time at which a virtual clock starts. Without it the clock is the machine's.
  std::optional<DateTime> virtualStart;
  /// The device's language by its English name. Empty for the user's, or English when headless.
  std::string language;
  /// Nobody is watching, so links are only recorded.
  bool headless = true;
};

/// Owns the outside world for one run. Make it with `MakeSingleton<Platform>(options)` right after the engine; each
/// part is then reached through its own `Instance()`: `Preferences`, `Settings`, `Clock`, `Device` and the services.
class Platform {
 public:
  static Platform& Instance();

  /// Throws a `std::runtime_error` fit to show the player when the data folder is unwritable or in use.
  explicit Platform(const PlatformOptions& options);
  /// Saves whatever is still unsaved.
  ~Platform();

  const std::filesystem::path& DataDirectory() const;

  /// Before the engine's tick.
  void Update(float realSeconds);
  /// After the tick and before the frame is shown: commits the frame's flushes, then lets out what waited for that.
  void EndFrame();

  /// Holds back something that leaves the process until everything flushed so far is saved.
  void AfterCommit(Action send) { outbox.push_back(std::move(send)); }

 private:
  friend struct PlatformParts;

  std::unique_ptr<struct PlatformParts> parts;
  std::vector<Action> outbox;
};

}  // namespace pellor
