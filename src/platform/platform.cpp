#include "platform/platform.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "platform/device/desktop_device.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

namespace pellor {

/// The desktop's choice of implementations.
struct PlatformParts : Object {
  static PlatformParts& Instance() { return *Platform::Instance().parts; }

  explicit PlatformParts(const PlatformOptions& options)
      : folder(options.dataDirectory), clock(options.virtualStart), device(options) {}

  DataFolder folder;
  Settings settings{folder.Path() / "settings.json"};
  Preferences preferences{folder.Path() / "preferences.db"};
  Clock clock;
  DesktopDevice device;
};

Settings& Settings::Instance() { return PlatformParts::Instance().settings; }
Preferences& Preferences::Instance() { return PlatformParts::Instance().preferences; }
Clock& Clock::Instance() { return PlatformParts::Instance().clock; }
Device& Device::Instance() { return PlatformParts::Instance().device; }

Platform& Platform::Instance() {
  Platform* platform = FindSingleton<Platform>();
  if (!platform) throw std::logic_error("There is no platform.");
  return *platform;
}

Platform::Platform(const PlatformOptions& options) : parts(std::make_unique<PlatformParts>(options)) {
  // A game in the background may be killed without notice.
  Application::Instance().onPause.Add(parts.get(), [this](bool) { parts->preferences.Flush(); });
}

Platform::~Platform() {
  parts->preferences.Flush();
  EndFrame();
}

const std::filesystem::path& Platform::DataDirectory() const { return parts->folder.Path(); }

void Platform::Update(float realSeconds) { parts->clock.Advance(realSeconds); }

void Platform::EndFrame() {
  if (!parts->preferences.Commit()) return;
  for (const Action& send : std::exchange(outbox, {})) Log::Catching("Sending", send);
}

}  // namespace pellor
