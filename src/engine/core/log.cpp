/*
 * Formats each line once, prints it to standard error and then hands it to the OnLine listeners.
 * Missing goes through the same path, but first drops repeats.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <set>

#include "engine/core/singleton.h"

namespace pellor::Log {
namespace {

// Indexed by the value of LogLevel, so the order must match that enum.
constexpr std::array kPrintLevels = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                     spdlog::level::critical};

struct MissingNames {
  std::set<std::string> announced;
};

spdlog::logger& Printer() {
  static spdlog::logger printer = [] {
    spdlog::logger made("pellor", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T.%e %^%l%$: %v");
    return made;
  }();
  return printer;
}

}  // namespace

void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  const std::string line = fmt::vformat(format, arguments);
  // The line is passed as finished text, so braces in it are not formatted again.
  Printer().log(kPrintLevels[static_cast<size_t>(level)], line);
  OnLine().Emit(level, line);
}

void SetPrintLevel(LogLevel level) { Printer().set_level(kPrintLevels[static_cast<size_t>(level)]); }

Signal<LogLevel, const std::string&>& OnLine() {
  static Signal<LogLevel, const std::string&> signal;
  return signal;
}

void Missing(std::string_view kind, std::string_view name) {
  // Inserting before announcing means that a listener reporting the same name again returns early.
  // Set entries do not move, so `entry` stays valid if listeners add others.
  const auto [entry, isNew] = Singleton<MissingNames>().announced.insert(fmt::format("{} '{}'", kind, name));
  if (!isNew) return;
  Warning("Missing {0}", *entry);
  OnMissing().Emit(*entry);
}

Signal<const std::string&>& OnMissing() {
  static Signal<const std::string&> signal;
  return signal;
}

}  // namespace pellor::Log
