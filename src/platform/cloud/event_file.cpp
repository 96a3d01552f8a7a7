/*
 * Appends events as lines of JSON, rolling the file over by size and reopening it after a failed
 * write.
 */
#include "platform/cloud/event_file.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace pellor {

void EventFile::Append(const AnalyticsEvent& event) {
  const Json entry{{"time", DateTime::UtcNow().ToIso()}, {"name", event.name}, {"params", event.params}};
  // The callback holds `this`, so the EventFile must still exist when it runs.
  Platform::Instance().AfterCommit(
      [this, line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n'] { Write(line); });
}

void EventFile::Write(const std::string& line) {
  const int64_t cap = int64_t{Settings::Instance().GetInt("analytics.max_kilobytes", 1024)} * 1024;
  std::error_code failure;
  const auto size = static_cast<int64_t>(std::filesystem::file_size(path, failure));
  // At the default 1048576-byte cap, a 1048500-byte file is renamed before a 100-byte line. A
  // missing file sets `failure` and skips this.
  if (!failure && size + std::ssize(line) > cap) {
    stream.close();
    std::filesystem::rename(path, path.string() + ".1", failure);
  }

  if (!stream.is_open()) stream.open(path, std::ios::app);
  stream << line << std::flush;
  if (!stream && !failing) Log::Warning("Cannot write to {0}: events are being dropped.", path.string());
  failing = !stream;
  // Closed so that the next call opens the file again; `failing` keeps the warning to one for each
  // run of failures.
  if (failing) stream.close();
}

}  // namespace pellor
