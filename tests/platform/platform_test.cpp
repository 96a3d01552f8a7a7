/*
 * Checks saving, the clock, settings and links on a running platform with a folder of its own.
 * Preferences gather in memory and reach the disk at the end of a frame, and work that must follow
 * them waits for that commit. Relaunching on the same folder shows what survived. Expected errors
 * are announced first, then the log is compared in full, so a message that came twice would fail
 * the test.
 */
#include <fstream>

#include "engine/scene/screen.h"
#include "platform/device/device.h"
#include "support/platform_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SavingTest : public PlatformTest {
 protected:
  /// What a launch would find if the game were killed now.
  std::string OnDisk(std::string_view key) { return Preferences(File()).GetString(key, "absent"); }
  // The tests open this file a second time, beside the running game, to see what has really been
  // written.
  std::filesystem::path File() const { return folder.Path() / "preferences.db"; }
};

TEST_F(SavingTest, AFramesFlushesLandTogetherBeforeAnythingLeaves) {
  Preferences& preferences = Preferences::Instance();
  std::string seenFromOutside;
  preferences.SetInt("coins", 700);
  preferences.Flush();
  // Queued between the two flushes, it still sees both values, because the frame makes one commit
  // and runs this after it.
  Platform::Instance().AfterCommit([&] { seenFromOutside = OnDisk("coins") + OnDisk("skin"); });
  preferences.SetString("skin", "fruit");
  preferences.Flush();
  // Flush by itself writes nothing yet; the frame does.
  EXPECT_EQ(OnDisk("coins"), "absent");
  RunFrames();
  EXPECT_EQ(seenFromOutside, "700fruit");
}

TEST_F(SavingTest, AFailedCommitIsReportedOnceAndTriedAgain) {
  ExpectError("Saving failed and will be tried again");
  bool sent = false;
  Preferences::Instance().SetInt("coins", 5);
  Preferences::Instance().Flush();
  Platform::Instance().AfterCommit([&] { sent = true; });
  // The open transaction locks the file, so the commits of all three frames fail. The error is
  // logged for the first and not repeated.
  Database(File()).Transaction([&] { RunFrames(3); });
  EXPECT_FALSE(sent);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("preferences.db")));
  // With the lock gone the next frame saves, and only then does the waiting work run.
  RunFrames();
  EXPECT_TRUE(sent);
  EXPECT_EQ(OnDisk("coins"), "5");
}

TEST_F(SavingTest, TheLastGoodCopyIsTakenAtLaunchAndAtMostEveryFewMinutes) {
  const auto inCopy = [&] {
    // This stays if the copy has no such row.
    std::string coins = "absent";
    Database(folder.Path() / "preferences.db.last-good")
        .Run("SELECT value FROM preferences WHERE key = 'coins'", {}, [&](Database::Row row) { coins = row[0]; });
    return coins;
  };
  Preferences::Instance().SetInt("coins", 5);
  // Quitting saves the 5, and the launch that follows copies the file.
  Relaunch();
  EXPECT_EQ(inCopy(), "5");
  Preferences::Instance().SetInt("coins", 6);
  Preferences::Instance().Flush();
  // After 170 seconds the copy still has the old value, and after 190 the new one, so the interval
  // lies between the two.
  RunSeconds(170);
  EXPECT_EQ(inCopy(), "5");
  RunSeconds(20);
  EXPECT_EQ(inCopy(), "6");
}

TEST_F(SavingTest, QuittingSavesTheUnflushedButNothingAfterASeal) {
  // The quote and dashes would break a statement put together from text.
  Preferences::Instance().SetString("name", "O'Neil; --");
  Relaunch();
  EXPECT_EQ(Preferences::Instance().GetString("name"), "O'Neil; --");
  // Text that is no number gives the caller's default.
  EXPECT_EQ(Preferences::Instance().GetInt("name", 7), 7);

  Preferences::Instance().DeleteAllAndSeal();
  // A write after the seal is accepted without complaint but never reaches the disk.
  Preferences::Instance().SetInt("late", 1);
  Relaunch();
  EXPECT_FALSE(Preferences::Instance().HasKey("name"));
  EXPECT_FALSE(Preferences::Instance().HasKey("late"));
}

TEST_F(SavingTest, AnUnreadableFileIsSetAside) {
  ExpectError("file is not a database");
  // The engine has to let go of the file before it is overwritten.
  engine.reset();
  folder.Write("preferences.db", std::string(5000, 'x'));
  Relaunch();
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("preferences.db.unreadable-1")));
  // The size shows that the old file was moved whole rather than emptied.
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "preferences.db.unreadable-1"), 5000);
}

TEST_F(PlatformTest, RefusesAFolderInUseOrUnwritable) {
  EXPECT_THAT([&] { Platform second(options); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  // The parent is a plain file, so the folder cannot be made.
  options.dataDirectory = folder.Write("file", "") / "below";
  EXPECT_THAT([&] { Platform second(options); }, ThrowsMessage<std::runtime_error>(HasSubstr("file/below")));
}

TEST_F(PlatformTest, TheVirtualClockMovesWithFramesAndCanBeSet) {
  RunSeconds(2);
  EXPECT_EQ(DateTime::Now().ToString(), "2026-03-05 11:30:02");
  Clock::Instance().Set(DateTime(2023, 12, 24, 23, 59, 59));
  RunSeconds(1);
  // The clock runs on from the time it was set to, here over midnight.
  EXPECT_EQ(DateTime::Now().ToString(), "2023-12-25 00:00:00");
}

TEST_F(PlatformTest, SettingsMayBeNestedDottedOrChangedLater) {
  ExpectError("\"device.free_memory\" must be a whole number");
  // One key is nested under device and the other dotted, and both must be found.
  folder.Write("settings.json", R"({"network": false, "device": {"model": "Slate"}, "device.free_memory": "lots"})");
  Relaunch();
  Device& device = Device::Instance();
  EXPECT_FALSE(device.IsNetworkReachable());
  EXPECT_EQ(device.Model(), "Slate");
  // The bad value is read twice so that the check below can show it is reported once.
  EXPECT_EQ(device.FreeMemory(), device.FreeMemory());
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("settings.json: \"device.free_memory\" must be a whole number")));
  // Setting null removes the file's value, and the default, a reachable network, returns.
  Settings::Instance().Set("network", nullptr);
  EXPECT_TRUE(device.IsNetworkReachable());
}

TEST_F(PlatformTest, ABrokenSettingsFileIsNamedButNotQuoted) {
  // A setting that is sound in itself is dropped with the rest of the file: network stays on
  // although the first line turns it off.
  ExpectError("settings.json is ignored");
  folder.Write("settings.json", "{\"network\": false,\n\"store.password\": \"hunter2\n}");
  Relaunch();
  EXPECT_TRUE(Device::Instance().IsNetworkReachable());
  EXPECT_THAT(log.errors, ElementsAre(testing::AllOf(HasSubstr("settings.json"), HasSubstr("line 3"))));
  EXPECT_FALSE(log.Contains("hunter2"));
}

// Each of these left the league failing every call, the analytics log rolling over at every event, or the player no
// way home.
struct Nonsense {
  const char* key;
  Json value;
  // Reads the setting as the game does. Whole numbers are turned into float, so one type serves
  // every case.
  float (*read)();
  float byDefault;
};

class NonsenseSettingTest : public PlatformTest, public testing::WithParamInterface<Nonsense> {};

TEST_P(NonsenseSettingTest, IsRefusedByNameAndTheDefaultUsed) {
  const auto& [key, value, read, byDefault] = GetParam();
  ExpectError(fmt::format("\"{}\" must be", key));
  Json settings = Json::object();
  settings[key] = value;
  folder.Write("settings.json", settings.dump());
  Relaunch();
  // A frame passes before the setting is read. However often it has been read by then, the log
  // must hold one error.
  RunFrames();
  EXPECT_EQ(read(), byDefault);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr(fmt::format("\"{}\" must be", key))));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NonsenseSettingTest,
    testing::Values(Nonsense{"store.timeout", 0, [] { return Settings::Instance().GetFloat("store.timeout", 20); }, 20},
                    Nonsense{"store.timeout", -5, [] { return Settings::Instance().GetFloat("store.timeout", 20); },
                             20},
                    Nonsense{"analytics.max_kilobytes", 0,
                             [] { return float(Settings::Instance().GetInt("analytics.max_kilobytes", 1024)); }, 1024},
                    Nonsense{"device.density", 1e9, [] { return Device::Instance().Density(); }, 3},
                    Nonsense{"device.safe_area.top", 100000, [] { return Screen::SafeArea().min.y; }, 0},
                    Nonsense{"device.safe_area.left", -40, [] { return Screen::SafeArea().min.x; }, 0}),
    [](const auto& info) {
      // The index keeps the two store.timeout cases apart, and the dots go because test names may
      // not contain them: the second becomes storetimeout1.
      std::string name = fmt::format("{}{}", info.param.key, info.index);
      std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return name;
    });

TEST_F(PlatformTest, ASettingsFileNestedPastAnyUseIsIgnored) {
  ExpectError("is nested more than 32 deep");
  // Both files are valid JSON, so depth is all that is wrong with them. Reading or freeing this
  // many levels by recursion could overflow the stack.
  constexpr int kDepth = 100000;
  std::string objects;
  for (int level = 0; level < kDepth; ++level) objects += R"("a": {)";
  const std::string files[] = {
      R"({"network": false, "a": )" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}",
      R"({"network": false, )" + objects + R"("b": 1)" + std::string(kDepth + 1, '}'),
  };
  for (const std::string& deep : files) {
    // Each file must bring its own error, so the first one's is cleared away.
    log.errors.clear();
    folder.Write("settings.json", deep);
    Relaunch();
    EXPECT_TRUE(Device::Instance().IsNetworkReachable());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("settings.json is ignored: it is nested more than 32 deep")));
  }
}

TEST_F(PlatformTest, OpensOnlyWebMailAndStoreLinks) {
  std::vector<std::string> opened;
  Device::Instance().onOpenUrl.Add(scope, [&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"file:///etc/passwd", "--help", ""}) Device::Instance().OpenUrl(url);
  // Unescaped, the & would start another mail field. The é is two bytes in UTF-8 and so becomes
  // two escapes.
  Device::Instance().OpenUrl("mailto:help@example.com?subject=" + EscapeUrl("Hé & you"));
  RunFrames();
  EXPECT_THAT(opened, ElementsAre("mailto:help@example.com?subject=H%c3%a9%20%26%20you"));
}

}  // namespace
}  // namespace pellor
