#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/signal.h"

namespace pellor {

struct AnalyticsEvent {
  std::string name;
  /// Integers, reals and texts by name.
  Json params = Json::object();
};

/// Where the game reports what players do.
class Analytics {
 public:
  static constexpr std::string_view kEventAppOpen = "app_open";
  static constexpr std::string_view kEventSelectContent = "select_content";
  static constexpr std::string_view kParameterContentType = "content_type";
  static constexpr std::string_view kParameterItemId = "item_id";
  static constexpr std::string_view kParameterCurrency = "currency";
  static constexpr std::string_view kParameterValue = "value";

  static Analytics& Instance();

  virtual ~Analytics() = default;

  virtual void LogEvent(const AnalyticsEvent& event) = 0;

  /// Each event as it is logged, for the driver and tests.
  Signal<const AnalyticsEvent&> onEvent;
};

}  // namespace pellor
