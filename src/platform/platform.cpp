/*
 * Builds the desktop's services, binds each interface's Instance() to its implementation and
 * drives them through the frame. Update runs before the engine's tick to move the clock, settle
 * store requests and deliver notifications. EndFrame runs after it, commits the preferences and
 * only then releases the actions that AfterCommit put in the outbox. So nothing held there leaves
 * the process ahead of the saved state it may depend on.
 */
#include "platform/platform.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "platform/ads/desktop_ad_network.h"
#include "platform/cloud/desktop_authentication.h"
#include "platform/cloud/desktop_cloud.h"
#include "platform/cloud/desktop_remote_config.h"
#include "platform/device/desktop_device.h"
#include "platform/documents/document_store.h"
#include "platform/notifications/desktop_notification_service.h"
#include "platform/review/desktop_review_service.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

namespace pellor {
namespace {

// Unlike the singleton's slot, this still holds while the destructor sends the last frame's reports.
Platform* current = nullptr;

/// Of play, between renewals of the saved game's last good copy.
constexpr float kCopySeconds = 180;

}  // namespace

/// The desktop's choice of implementations.
struct PlatformParts : Object {
  static PlatformParts& Instance() { return *Platform::Instance().parts; }

  explicit PlatformParts(const PlatformOptions& options)
      : folder(options.dataDirectory), clock(options.virtualStart), device(options) {}

  // Members are built in this order and destroyed in reverse. The folder comes first because the
  // settings, preferences and reports take their paths from it, and it outlives them all.
  DataFolder folder;
  Settings settings{folder.Path() / "settings.json"};
  Preferences preferences{folder.Path() / "preferences.db"};
  Clock clock;
  DesktopDevice device;
  DesktopCloudApp cloudApp;
  DesktopAnalytics analytics{folder.Path()};
  DesktopAttribution attribution{folder.Path()};
  DesktopRemoteConfig remoteConfig;
  DesktopGoogleSignIn google;
  DesktopFacebook facebook;
  DesktopCloudAuth auth;
  DocumentStore documents;
  // AdNetwork::Instance uses the id's number as the index, so this order must match the values of
  // AdNetworkId.
  DesktopAdNetwork adNetworks[3]{DesktopAdNetwork(AdNetworkId::Admob), DesktopAdNetwork(AdNetworkId::Yandex),
                                 DesktopAdNetwork(AdNetworkId::MyTarget)};
  DesktopNotificationService notifications;
  DesktopReviewService review;
  /// What the settings last said a notch and the system bars cover, in pixels.
  Insets simulatedNotch;
  float sinceCopy = 0;
};

Settings& Settings::Instance() { return PlatformParts::Instance().settings; }
Preferences& Preferences::Instance() { return PlatformParts::Instance().preferences; }
Clock& Clock::Instance() { return PlatformParts::Instance().clock; }
Device& Device::Instance() { return PlatformParts::Instance().device; }
CloudApp& CloudApp::Instance() { return PlatformParts::Instance().cloudApp; }
Analytics& Analytics::Instance() { return PlatformParts::Instance().analytics; }
Attribution& Attribution::Instance() { return PlatformParts::Instance().attribution; }
RemoteConfigService& RemoteConfigService::Instance() { return PlatformParts::Instance().remoteConfig; }
GoogleSignInService& GoogleSignInService::Instance() { return PlatformParts::Instance().google; }
FacebookService& FacebookService::Instance() { return PlatformParts::Instance().facebook; }
CloudAuth& CloudAuth::Instance() { return PlatformParts::Instance().auth; }
DocumentStore& DocumentStore::Instance() { return PlatformParts::Instance().documents; }
AdNetwork& AdNetwork::Instance(AdNetworkId id) { return PlatformParts::Instance().adNetworks[static_cast<int>(id)]; }
NotificationService& NotificationService::Instance() { return PlatformParts::Instance().notifications; }
ReviewService& ReviewService::Instance() { return PlatformParts::Instance().review; }

Platform& Platform::Instance() {
  if (!current) throw std::logic_error("There is no platform.");
  return *current;
}

Platform::Platform(const PlatformOptions& options) : parts(std::make_unique<PlatformParts>(options)) {
  // Set once all parts exist, so a part's constructor must not reach for another part through
  // Instance().
  current = this;
  // What a launch read without fault is the copy to fall back on.
  if (parts->preferences.ReadCleanly()) parts->preferences.KeepCopy();
  // A game in the background may be killed without notice.
  Application::Instance().onPause.Add(parts.get(), [this](bool) { parts->preferences.Flush(); });
}

Platform::~Platform() {
  parts->preferences.Flush();
  // Needs `current`, since the actions sent here may still call Instance(). If the commit fails,
  // they are dropped unsent.
  EndFrame();
  current = nullptr;
}

const std::filesystem::path& Platform::DataDirectory() const { return parts->folder.Path(); }

void Platform::Update(float realSeconds) {
  parts->clock.Advance(realSeconds);
  parts->sinceCopy += realSeconds;
  // A changed setting or a resized window holds for the next form shown.
  if (const Insets notch = parts->device.SafeInsets(); notch != parts->simulatedNotch) {
    // Stores the new insets while passing them on, so the screen is told only of changes.
    Screen::SetSafeInsets(parts->simulatedNotch = notch);
  }
  // Waiting here, before the tick, lets routines find the answers in this same frame.
  if (parts->clock.IsVirtual()) parts->documents.KeepPace(realSeconds);
  parts->notifications.Update();
}

void Platform::EndFrame() {
  Preferences& preferences = parts->preferences;
  // On failure the outbox stays as it is, and the next frame tries again.
  if (!preferences.Commit()) return;
  // The time keeps adding up while nothing changes: after 200 idle seconds, the first committed
  // change is copied at once.
  if (parts->sinceCopy >= kCopySeconds && preferences.ChangedSinceCopy()) {
    preferences.KeepCopy();
    parts->sinceCopy = 0;
  }
  // The outbox is emptied before the loop, so an action that calls AfterCommit again waits for the
  // next commit and does not disturb the iteration. One that throws does not stop the rest.
  for (const Action& send : std::exchange(outbox, {})) Log::Catching("Sending", send);
}

}  // namespace pellor
