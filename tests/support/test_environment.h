#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

/// What most tests stand on: a scratch folder, the checkout, and an ear on the log. Every test fails when the code
/// under it logs an error it did not name with `ExpectError`.
namespace pellor {

/// The root of the checkout that the running program was built in.
std::filesystem::path SourceDirectory();

/// A fresh folder, removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path path;
};

/// Lets the running test log errors that hold `part`, and fails it unless at least one does.
void ExpectError(std::string_view part);
/// The same for an error that may or may not come, as in random play.
void AllowError(std::string_view part);

/// Keeps the lines logged while it lives.
class LogCapture : public Object {
 public:
  LogCapture();

  bool Contains(std::string_view part) const;

  std::vector<std::string> lines;
  /// Those at Error or worse.
  std::vector<std::string> errors;
};

}  // namespace pellor
