#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

/// The log. Messages take `{0}` or `{}` placeholders and go to standard error.
namespace pellor {

enum class LogLevel { Debug, Info, Warning, Error, Fatal };

namespace Log {

void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(LogLevel::Debug, format, fmt::make_format_args(arguments...));
}
template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(LogLevel::Info, format, fmt::make_format_args(arguments...));
}
template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}
template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(LogLevel::Error, format, fmt::make_format_args(arguments...));
}
template <class... Arguments>
void Fatal(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Write(LogLevel::Fatal, format, fmt::make_format_args(arguments...));
}

/// Lines below this level are not printed. Listeners hear them all the same.
void SetPrintLevel(LogLevel level);

/// Every line, as it is written. Main thread only, like the rest of the log.
Signal<LogLevel, const std::string&>& OnLine();

/// Notes that an asset, term or glyph was asked for and not found. Each is announced once a run.
void Missing(std::string_view kind, std::string_view name);
Signal<const std::string&>& OnMissing();

/// Runs `work`, logging what it throws under `context`, so that one faulty callback does not stop the others.
template <class Work>
void Catching(std::string_view context, Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Error("{0} failed: {1}", context, failure.what());
  }
}

}  // namespace Log
}  // namespace pellor
