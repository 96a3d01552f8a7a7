#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"
#include "platform/cloud/authentication.h"

namespace pellor {

struct TotalItemData;

struct AnalyticsParameter {
  AnalyticsParameter(std::string_view name, std::integral auto number) : name(name), value(int64_t{number}) {}
  AnalyticsParameter(std::string_view name, double number) : name(name), value(number) {}
  AnalyticsParameter(std::string_view name, std::string_view text) : name(name), value(std::string(text)) {}

  std::string name;
  std::variant<int64_t, double, std::string> value;
};

/// The game's way to the cloud services: analytics, remote configuration and the set-up of authentication.
class FirebaseComponent final : public KestrumComponent {
 public:
  bool IsInitFirebaseApp() const { return isInitFirebaseApp; }
  /// These two turn true when their request ends, however it ends, so that nothing waits for ever.
  bool IsInitRemoteConfig() const { return isInitRemoteConfig; }
  bool IsFetchRemoteConfig() const { return isFetchRemoteConfig; }
  bool IsInitFirestore() const { return isInitFirebaseApp; }
  bool IsInitAuth() const { return isInitAuth; }

  /// Starts the services; each of the next three then follows by itself.
  void InitFirebaseApp();
  void InitRemoteConfig();
  void FetchRemoteConfigDataAsync();
  void InitAuth();
  void ClearAuth();

  /// Each answers once, and on success has stored the account with the player's data, whether or not `owner` is still
  /// there to hear it.
  void SigninWithGoogle(Owner owner, std::function<void(bool)> callback);
  void SigninWithFacebook(Owner owner, std::function<void(bool)> callback);
  /// Forgets the account. The providers' own logins stay.
  void SignOut();

  /// `RecordMessageByEvent("Level_Win", {{"Level", 12}})`. Before the services have started, events are dropped.
  void RecordMessageByEvent(std::string_view recordName, const std::vector<AnalyticsParameter>& parameters = {});
  void RecordAppOpenEvent();
  void RecordMessageByEventSelectContent(std::string_view contentType, std::string_view itemIds);
  /// `value` is in millionths of the currency's unit.
  void RecordOnPaidEvent(std::string_view source, int64_t value, std::string_view currencyCode,
                         std::string_view precisionType, std::string_view adsUnitId,
                         std::string_view mediationAdapterClassName);

  /// Where the economy's gains and spending pass. None of it is reported.
  void RecordCoinGet(std::string_view /*source*/, int /*num*/) {}
  void RecordCoinSpend(std::string_view /*source*/, int /*num*/) {}
  void RecordLevelToolsGet(std::string_view /*source*/, const TotalItemData&, int /*num*/) {}

  /// `defaultValue` holds until the defaults are installed, and for a value of the wrong type. After that an unknown
  /// key gives false, 0 or the empty text.
  bool GetBool(std::string_view key, bool defaultValue) const;
  int64_t GetLong(std::string_view key, int64_t defaultValue) const;
  /// `GetLong`, held within the range of an int.
  int GetInt(std::string_view key, int defaultValue) const;
  double GetDouble(std::string_view key, double defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;

 private:
  void Awake() override;
  bool CanRecord(std::string_view what) const;
  void OnAuthStateChanged();

  std::optional<CloudUser> user;
  bool isInitFirebaseApp = false;
  bool isInitRemoteConfig = false;
  bool isFetchRemoteConfig = false;
  bool isInitAuth = false;
};

}  // namespace pellor
