#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "platform/outcome.h"

namespace pellor {

/// Values that the publisher can change without a new release.
class RemoteConfigService {
 public:
  static RemoteConfigService& Instance();

  virtual ~RemoteConfigService() = default;

  virtual void SetDefaults(Owner owner, Json defaults, OutcomeCallback done) = 0;
  virtual void FetchAndActivate(Owner owner, OutcomeCallback done) = 0;

  /// The fetched value, else the default, else the empty value of the type. Each throws for a value that does not
  /// convert.
  virtual bool GetBool(std::string_view key) const = 0;
  virtual int64_t GetLong(std::string_view key) const = 0;
  virtual double GetDouble(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace pellor
