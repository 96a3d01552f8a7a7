#pragma once

#include <string_view>

namespace pellor {

/// The service that tells which advertisement brought an install.
class Attribution {
 public:
  static Attribution& Instance();

  virtual ~Attribution() = default;

  virtual void Init(std::string_view devKey, std::string_view appId) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(std::string_view name) = 0;
};

}  // namespace pellor
