#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fuzz/entries.h"
#include "support/test_environment.h"

namespace pellor {
namespace {

using Entry = void (*)(std::string_view);

struct Reader {
  const char* folder;
  Entry entry;
  /// What the reader logs, as an error, when it refuses an input; null for one that refuses quietly.
  const char* refusal;
};

class Replay : public testing::TestWithParam<Reader> {};

// Every input kept beside the fuzzers, the ones that once broke a reader among them, goes through the same entry.
TEST_P(Replay, KeptInputsReadWithoutFault) {
  const auto [folder, entry, refusal] = GetParam();
  if (refusal) ExpectError(refusal);
  const std::filesystem::path inputs = SourceDirectory() / "tests/fuzz" / folder;
  LogCapture log;
  // Refusals are logged as errors, which is what they should be; printing them would drown the output.
  Log::SetPrintLevel(LogLevel::Fatal);
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(inputs)) {
    std::ostringstream bytes;
    bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
    EXPECT_NO_THROW(entry(bytes.str())) << file.path().filename();
    ++count;
  }
  Log::SetPrintLevel(LogLevel::Warning);
  EXPECT_GT(count, 0) << inputs;
}

INSTANTIATE_TEST_SUITE_P(Readers, Replay,
                         testing::Values(Reader{"savedrecord", &FuzzEntries::ReadSavedRecord, nullptr},
                                         Reader{"levelfile", &FuzzEntries::ReadLevelFile, "Reading a level failed"},
                                         Reader{"leaguerows", &FuzzEntries::ReadLeagueRows, nullptr},
                                         Reader{"labelmarkup", &FuzzEntries::ReadLabelMarkup, nullptr},
                                         Reader{"settingsfile", &FuzzEntries::ReadSettingsFile, "must be"}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace pellor
