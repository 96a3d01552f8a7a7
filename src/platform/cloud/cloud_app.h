#pragma once

#include "engine/core/object.h"
#include "platform/outcome.h"

namespace pellor {

/// The connection that analytics, remote configuration and authentication share.
class CloudApp {
 public:
  static CloudApp& Instance();

  virtual ~CloudApp() = default;

  /// Done when the services can be used on this device.
  virtual void CheckAndFixDependencies(Owner owner, OutcomeCallback done) = 0;
  virtual void Dispose() = 0;
};

}  // namespace pellor
