#pragma once

#include <map>
#include <string>

#include "platform/cloud/remote_config.h"

namespace pellor {

/// Remote values are the settings `remote.NAME`. They count once a fetch has succeeded.
class DesktopRemoteConfig final : public RemoteConfigService {
 public:
  void SetDefaults(Owner owner, Json values, OutcomeCallback done) override;
  void FetchAndActivate(Owner owner, OutcomeCallback done) override;
  bool GetBool(std::string_view key) const override;
  int64_t GetLong(std::string_view key) const override;
  double GetDouble(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;

 private:
  const Json* Find(std::string_view key) const;

  /// By key: screens look some up every frame, and an object of ordered json is searched key by key.
  std::map<std::string, Json, std::less<>> defaults;
  bool activated = false;
};

}  // namespace pellor
