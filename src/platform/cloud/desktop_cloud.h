/*
 * Declares the desktop connection, analytics and attribution, where the two reporters each append
 * to their own file in the folder they are given.
 */
#pragma once

#include "platform/cloud/attribution.h"
#include "platform/cloud/cloud_app.h"
#include "platform/cloud/event_file.h"

/// The reporting services without a cloud: their events go to files in the data folder.
namespace pellor {

class DesktopCloudApp final : public CloudApp {
 public:
  void CheckAndFixDependencies(Owner owner, OutcomeCallback done) override;
  void Dispose() override { connection.Cancel(); }

 private:
  // Owns the pending dependency check, which Dispose cancels.
  Scope connection;
};

class DesktopAnalytics final : public Analytics {
 public:
  explicit DesktopAnalytics(const std::filesystem::path& folder) : file(folder / "analytics.jsonl") {}

  void LogEvent(const AnalyticsEvent& event) override;

 private:
  EventFile file;
};

class DesktopAttribution final : public Attribution {
 public:
  explicit DesktopAttribution(const std::filesystem::path& folder) : file(folder / "attribution.jsonl") {}

  void Init(std::string_view devKey, std::string_view appId) override;
  void Start() override;
  void SendEvent(std::string_view name) override;

 private:
  EventFile file;
  // Whether both arguments of the latest Init were non-empty. Start reads it, so Init comes first.
  bool configured = false;
  // Set afresh by each Start; while false, SendEvent drops its events.
  bool started = false;
};

}  // namespace pellor
