#pragma once

#include <filesystem>
#include <fstream>

#include "platform/cloud/analytics.h"

namespace pellor {

/// Events as lines of JSON. A file that reaches its size cap becomes "NAME.1", replacing the one before.
class EventFile {
 public:
  explicit EventFile(std::filesystem::path path) : path(std::move(path)) {}

  /// Stamps the event now, and writes it once this frame is saved.
  void Append(const AnalyticsEvent& event);

 private:
  void Write(const std::string& line);

  std::filesystem::path path;
  std::ofstream stream;
  bool failing = false;
};

}  // namespace pellor
