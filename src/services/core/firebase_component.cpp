/*
 * Brings the cloud services up in a chain of callbacks: the dependency check leads to the app-open
 * event, the remote configuration and authentication, and the installed defaults lead to the
 * fetch. Flags record how far the chain has come, and the other methods consult them. Analytics
 * calls are dropped until the app flag is set, and remote reads return the caller's default until
 * the configuration flag is set.
 */
#include "services/core/firebase_component.h"

#include <algorithm>
#include <climits>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "platform/cloud/analytics.h"
#include "platform/cloud/cloud_app.h"
#include "platform/cloud/remote_config.h"
#include "services/core/remote_defaults.h"

namespace pellor {
namespace {

constexpr double kMicrosPerUnit = 1e6;

// Value is deduced from both the getter and the default, so the two must agree exactly. The
// getter's name is passed along only for the warning.
template <class Value>
Value ReadRemote(Value (RemoteConfigService::*get)(std::string_view) const, std::string_view getter,
                 std::string_view key, Value defaultValue) {
  try {
    // A getter that throws costs the caller nothing but a warning, since the default is returned
    // in its place.
    return (RemoteConfigService::Instance().*get)(key);
  } catch (const std::exception& failure) {
    Log::Warning("Firebase RemoteConfig {0} {1} fail.Exception:{2}", getter, key, failure.what());
    return defaultValue;
  }
}

}  // namespace

void FirebaseComponent::Awake() {
  KestrumComponent::Awake();
  Application::Instance().onQuit.Add(this, [] { CloudApp::Instance().Dispose(); });
}

void FirebaseComponent::InitFirebaseApp() {
  Log::Info("Init firebase...");
  // The flag is set only on success, so after a failed dependency check this method can be called
  // again.
  if (isInitFirebaseApp) return;
  CloudApp::Instance().CheckAndFixDependencies(this, [this](const Outcome& outcome) {
    if (!outcome.Done()) return Log::Warning("Could not resolve all Firebase dependencies: {0}", outcome.error);
    Log::Info("Firebase Initialize Success");
    // This must come before the app-open event, because CanRecord reads the flag and would drop
    // that event.
    isInitFirebaseApp = true;
    RecordAppOpenEvent();
    InitRemoteConfig();
    InitAuth();
  });
}

void FirebaseComponent::InitRemoteConfig() {
  if (isInitRemoteConfig) return Log::Warning("RemoteConfig is already init");
  RemoteConfigService::Instance().SetDefaults(this, RemoteDefaults(), [this](const Outcome& outcome) {
    if (outcome.Done()) {
      Log::Info("RemoteConfig defaults Init Success.");
    } else {
      Log::Warning("RemoteConfig defaults Init Fail.{0}", outcome.error);
    }
    // Set after a failure too, so that readers stop waiting and the fetch still goes ahead. From
    // here on the getters ask the service instead of returning the caller's default at once.
    isInitRemoteConfig = true;
    FetchRemoteConfigDataAsync();
  });
}

void FirebaseComponent::FetchRemoteConfigDataAsync() {
  if (isFetchRemoteConfig) return;
  Log::Info("Remote Config Fetching data...");
  RemoteConfigService::Instance().FetchAndActivate(this, [this](const Outcome& outcome) {
    switch (outcome.status) {
      case Outcome::Status::Canceled: Log::Info("RemoteConfig Fetch canceled."); break;
      case Outcome::Status::Faulted: Log::Info("RemoteConfig Fetch encountered an error."); break;
      case Outcome::Status::Done: Log::Info("RemoteConfig Fetch completed successfully!"); break;
    }
    // Marks the request as ended, not as successful: a cancelled or faulted fetch sets it as well.
    isFetchRemoteConfig = true;
  });
}

void FirebaseComponent::InitAuth() {
  if (isInitAuth) return;
  // The listener hears only later changes, so the handler is also called once by hand to pick up a
  // user who is already signed in.
  CloudAuth::Instance().onStateChanged.Add(this, [this] { OnAuthStateChanged(); });
  OnAuthStateChanged();
  isInitAuth = true;
  Log::Info("Init Firebase Auth Success");
}

// Removes the listener and lowers the flag, so that InitAuth can subscribe again without a double
// entry. The remembered user is kept.
void FirebaseComponent::ClearAuth() {
  Log::Info("Clear Auth...");
  isInitAuth = false;
  CloudAuth::Instance().onStateChanged.RemoveAll(this);
}

void FirebaseComponent::OnAuthStateChanged() {
  // Stores the current user and keeps the former one for comparison. A notice that changes nothing
  // ends at the next line, so when the new user is empty, the former one surely holds an account
  // and can be read for the log.
  const auto former = std::exchange(user, CloudAuth::Instance().CurrentUser());
  if (user == former) return;
  if (user) {
    Log::Info("Signed in {0}", user->userId);
  } else {
    Log::Info("Signed out {0}", former->userId);
  }
}

bool FirebaseComponent::CanRecord(std::string_view what) const {
  if (!isInitFirebaseApp) Log::Warning("{0} record failed as Firebase has not been initialized.", what);
  return isInitFirebaseApp;
}

void FirebaseComponent::RecordMessageByEvent(std::string_view recordName,
                                             const std::vector<AnalyticsParameter>& parameters) {
  if (!CanRecord(recordName)) return;
  AnalyticsEvent event{std::string(recordName)};
  for (const AnalyticsParameter& parameter : parameters) {
    // The visit stores the value under its own type, so numbers are not turned into text. If a
    // name occurs twice, the later value replaces the earlier one.
    std::visit([&](const auto& value) { event.params[parameter.name] = value; }, parameter.value);
  }
  Analytics::Instance().LogEvent(event);
}

void FirebaseComponent::RecordAppOpenEvent() { RecordMessageByEvent(Analytics::kEventAppOpen); }

void FirebaseComponent::RecordMessageByEventSelectContent(std::string_view contentType, std::string_view itemIds) {
  // Checked here as well as in RecordMessageByEvent, so that the warning names the content type
  // and not the general event.
  if (!CanRecord(contentType)) return;
  std::vector<AnalyticsParameter> parameters{{Analytics::kParameterContentType, contentType}};
  if (!itemIds.empty()) parameters.emplace_back(Analytics::kParameterItemId, itemIds);
  RecordMessageByEvent(Analytics::kEventSelectContent, parameters);
}

// Sends one payment under several event names. A source of "InterstitialAd" gives OnPaidEvent,
// ad_impression and ad_impression_int; a source other than the two named below gives just the
// first two.
void FirebaseComponent::RecordOnPaidEvent(std::string_view source, int64_t value, std::string_view currencyCode,
                                          std::string_view precisionType, std::string_view adsUnitId,
                                          std::string_view mediationAdapterClassName) {
  // One check up front gives a single warning, where each event below would otherwise give its
  // own.
  if (!CanRecord("[RecordOnPaidEvent]")) return;
  // The divisor is a double, so fractions survive: a value of 2,500 becomes 0.0025.
  const std::vector<AnalyticsParameter> parameters{{Analytics::kParameterContentType, source},
                                                   {Analytics::kParameterItemId, precisionType},
                                                   {Analytics::kParameterCurrency, currencyCode},
                                                   {Analytics::kParameterValue, value / kMicrosPerUnit},
                                                   {"adsUnitId", adsUnitId},
                                                   {"mediationAdapterClassName", mediationAdapterClassName}};
  RecordMessageByEvent("OnPaidEvent", parameters);
  RecordMessageByEvent("ad_impression", parameters);
  if (source == "InterstitialAd") RecordMessageByEvent("ad_impression_int", parameters);
  if (source == "RewardedAd") RecordMessageByEvent("ad_impression_rv", parameters);
}

bool FirebaseComponent::GetBool(std::string_view key, bool defaultValue) const {
  return isInitRemoteConfig ? ReadRemote(&RemoteConfigService::GetBool, "GetBool", key, defaultValue) : defaultValue;
}

int64_t FirebaseComponent::GetLong(std::string_view key, int64_t defaultValue) const {
  return isInitRemoteConfig ? ReadRemote(&RemoteConfigService::GetLong, "GetLong", key, defaultValue) : defaultValue;
}

int FirebaseComponent::GetInt(std::string_view key, int defaultValue) const {
  // Clamping before the cast keeps a large value from wrapping: 3,000,000,000 gives 2,147,483,647.
  return static_cast<int>(std::clamp<int64_t>(GetLong(key, defaultValue), INT_MIN, INT_MAX));
}

double FirebaseComponent::GetDouble(std::string_view key, double defaultValue) const {
  return isInitRemoteConfig ? ReadRemote(&RemoteConfigService::GetDouble, "GetDouble", key, defaultValue)
                            : defaultValue;
}

std::string FirebaseComponent::GetString(std::string_view key, std::string_view defaultValue) const {
  // The copy makes the default a std::string, the type the getter returns, as ReadRemote requires.
  const std::string fallback(defaultValue);
  return isInitRemoteConfig ? ReadRemote(&RemoteConfigService::GetString, "GetString", key, fallback) : fallback;
}

}  // namespace pellor
