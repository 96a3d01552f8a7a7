/*
 * Records analytics and attribution events in local files, with attribution held back until Init
 * and then Start succeed.
 */
#include "platform/cloud/desktop_cloud.h"

#include "engine/core/action.h"
#include "platform/stand_in/behaviour.h"

namespace pellor {

void DesktopCloudApp::CheckAndFixDependencies(Owner owner, OutcomeCallback done) {
  // Waits on `connection` so that Dispose can cancel it; Guarded ties `done` to the caller's owner
  // as well.
  AnswerAsSet(connection, "cloud.dependencies", Reach::Local,
              Guarded(owner, [done](const Outcome& outcome) { Invoke(done, outcome); }));
}

void DesktopAnalytics::LogEvent(const AnalyticsEvent& event) {
  file.Append(event);
  onEvent.Emit(event);
}

void DesktopAttribution::Init(std::string_view devKey, std::string_view appId) {
  configured = !devKey.empty() && !appId.empty();
}

void DesktopAttribution::Start() {
  const auto outcome = OutcomeAsSet("attribution.start", Reach::Remote);
  // Needs both Init arguments; otherwise even the launch event below is dropped.
  started = configured && outcome && outcome->Done();
  SendEvent("launch");
}

void DesktopAttribution::SendEvent(std::string_view name) {
  if (started) file.Append({std::string(name)});
}

}  // namespace pellor
