/*
 * Holds tests to the errors they announce, makes scratch folders and records log lines. One
 * listener, registered with googletest before `main`, subscribes to the log when a test starts and
 * gives its verdict when the test ends. `ExpectError` and `AllowError` add to that listener's
 * list, which is emptied at each start, so they must be called while the test runs. `LogCapture`
 * subscribes on its own and plays no part in the verdict.
 */
#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/engine.h"

namespace pellor {
namespace {

/// Turns an error logged during a test into a failure of that test, unless the test named it.
class ErrorLogCheck final : public testing::EmptyTestEventListener {
 public:
  static ErrorLogCheck* running;

  void Expect(std::string_view part, bool required) { expected.push_back({std::string(part), required, false}); }

 private:
  struct Expected {
    std::string part;
    bool required, seen;
  };

  // googletest builds the fixture after this call and destroys it before `OnTestEnd`, so errors
  // from a fixture's constructor or destructor count as well.
  void OnTestStart(const testing::TestInfo&) override {
    expected.clear();
    unexpected.clear();
    listening.Cancel();
    Log::OnLine().Add(listening, [this](LogLevel level, const std::string& line) {
      if (level >= LogLevel::Error) Hear(line);
    });
  }

  // Listeners hear the end of a test before the printer does, so a failure added here still counts.
  void OnTestEnd(const testing::TestInfo&) override {
    listening.Cancel();
    for (const std::string& line : unexpected) ADD_FAILURE() << "The code logged an error: " << line;
    for (const Expected& entry : expected) {
      if (entry.required && !entry.seen) ADD_FAILURE() << "No error holding \"" << entry.part << "\" was logged";
    }
  }

  // A line goes to the first entry, in the order they were added, whose part it holds. One entry
  // can take many lines, but a line marks just one entry as seen: with "index" named before "Start
  // index", the line "Start index out of range" counts for "index".
  void Hear(const std::string& line) {
    const auto named = std::ranges::find_if(
        expected, [&](const Expected& entry) { return line.find(entry.part) != std::string::npos; });
    if (named == expected.end()) return unexpected.push_back(line);
    named->seen = true;
  }

  std::vector<Expected> expected;
  std::vector<std::string> unexpected;
  Scope listening;
};

// `Append` takes ownership of the listener, so the raw pointer is kept for the functions below.
ErrorLogCheck* ErrorLogCheck::running = [] {
  auto check = std::make_unique<ErrorLogCheck>();
  ErrorLogCheck* kept = check.get();
  testing::UnitTest::GetInstance()->listeners().Append(check.release());
  return kept;
}();

}  // namespace

void ExpectError(std::string_view part) { ErrorLogCheck::running->Expect(part, true); }

void AllowError(std::string_view part) { ErrorLogCheck::running->Expect(part, false); }

// Goes two levels up from the asset directory by the path's text alone, so "/x/a/b" gives "/x".
std::filesystem::path SourceDirectory() { return EngineOptions::DefaultAssetDirectory().parent_path().parent_path(); }

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "pellor-XXXXXX";
  // `mkdtemp` replaces the six X in place, so `pattern` holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // With an error code `remove_all` reports a failure there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TemporaryDirectory::Write(const std::filesystem::path& name, std::string_view content) const {
  std::filesystem::create_directories((path / name).parent_path());
  // The stream is a temporary that closes at the end of the statement, so the content is written
  // out before the path is returned.
  std::ofstream(path / name, std::ios::binary) << content;
  return path / name;
}

LogCapture::LogCapture() {
  Log::SetPrintLevel(LogLevel::Warning);
  Log::OnLine().Add(this, [this](LogLevel level, const std::string& line) {
    lines.push_back(line);
    // An error is kept in both lists, so `Contains` finds it too.
    if (level >= LogLevel::Error) errors.push_back(line);
  });
}

bool LogCapture::Contains(std::string_view part) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace pellor
