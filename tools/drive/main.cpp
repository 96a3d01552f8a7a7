/*
 * Reads the options, makes one driver and answers its command lines from standard input until that
 * ends. A command that fails is answered and the conversation goes on, while a failure to set up
 * ends the program with an error.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pellor {
namespace {

glm::ivec2 ParseSize(std::string_view text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  // A side that is no number becomes 0 and fails the check below. "1080" alone would fill both
  // sides, so the count of parts is checked too.
  const glm::ivec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
  if (sides.size() != 2 || size.x <= 0 || size.y <= 0) throw std::runtime_error("--size looks like 1080x1920");
  return size;
}

DateTime ParseTime(std::string_view text) {
  const std::optional<DateTime> time = DateTime::ParseIso(text);
  if (!time) throw std::runtime_error("--now looks like 2026-03-05T11:30:00");
  return *time;
}

void Converse(Driver& driver) {
  for (std::string line; std::getline(std::cin, line);) {
    if (Trim(line).empty()) continue;
    // Compact output escapes line breaks, which keeps an answer on one line. Invalid UTF-8 is
    // replaced, where the default would throw. `std::endl` flushes, so that a program at the other
    // end of a pipe gets its answer before it sends the next command.
    std::cout << driver.Execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace
}  // namespace pellor

int main(int argc, char** argv) {
  pellor::DriverOptions options;
  std::string size = "1080x1920";
  std::string now = "2026-03-05T11:30:00";
  bool verbose = false;

  CLI::App app("Plays Pellor with no display: a command a line in, a JSON object a line out.", "pellor-drive");
  app.add_option("--data-dir", options.dataDirectory, "The profile's folder")->required();
  app.add_option("--size", size, "The screen, in pixels")->capture_default_str();
  app.add_option("--seed", options.seed, "Seeds every draw")->capture_default_str();
  app.add_option("--now", now, "The local time at the start")->capture_default_str();
  app.add_option("--language", options.language, "The device's language, such as German");
  app.add_option("--slow-frame-ms", options.slowFrameMilliseconds, "Describe each frame that costs more")
      ->capture_default_str();
  app.add_flag("--show", options.show, "Draw and show every frame in a window on the display, as the game does");
  app.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
  // May return from `main` by itself, after `--help` or a bad option.
  CLI11_PARSE(app, argc, argv);

  // Set before the driver is made, so that it already holds for what its constructor logs.
  pellor::Log::SetPrintLevel(verbose ? pellor::LogLevel::Debug : pellor::LogLevel::Warning);
  try {
    options.size = pellor::ParseSize(size);
    options.now = pellor::ParseTime(now);
    pellor::Driver driver(options);
    pellor::Converse(driver);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "pellor-drive: {}\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
