/*
 * Checks that saved values outlive a disk that refuses writes and a database file with damaged
 * bytes. The first fixture fills and empties a disk under the running game, and compares what the
 * game holds with what a second store reads from the file. The second commits a known set of keys
 * and closes the store, after which each test writes damaged bytes over the file and opens it
 * again. Values are computed from the key's number, so whatever survives can be compared exactly.
 */
#include <fstream>
#include <ranges>

#include "support/full_disk.h"
#include "support/platform_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FullDiskTest : public PlatformTest, public testing::WithParamInterface<FullDisk::Fault> {
 protected:
  // On the disk that can fill.
  FullDiskTest() { Relaunch(); }

  // Opens a second store on the same file, so it sees what was committed and not what the running
  // game holds in memory. A key that is not on file reads as a dash.
  std::string OnDisk(std::string_view key) { return Preferences(folder.Path() / "preferences.db").GetString(key, "-"); }

  // Built after the PlatformTest base but before the constructor's body, so the disk exists by the
  // time Relaunch runs there.
  FullDisk disk;
};

TEST_P(FullDiskTest, KeepsPlayingAndSavesEverythingOnceThereIsRoom) {
  ExpectError("Saving failed and will be tried again");
  Preferences& preferences = Preferences::Instance();
  preferences.SetInt("coins", 100);
  preferences.Flush();
  RunFrames();

  disk.Fill(GetParam());
  bool sent = false;
  preferences.SetInt("coins", 250);
  preferences.SetString("props", "3");
  preferences.Flush();
  // Waits for the commit that holds both new values, so it must not run while writes are refused.
  Platform::Instance().AfterCommit([&] { sent = true; });
  RunSeconds(2);
  EXPECT_GT(disk.Refused(), 0);
  EXPECT_FALSE(sent);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Saving failed and will be tried again")));
  EXPECT_EQ(preferences.GetInt("coins"), 250);
  // Neither half of the change reached the file: 100 is the old number of coins, and the dash
  // means that props is absent.
  EXPECT_EQ(OnDisk("coins") + OnDisk("props"), "100-");

  disk.Empty();
  RunFrames();
  EXPECT_TRUE(sent);
  EXPECT_EQ(OnDisk("coins") + OnDisk("props"), "2503");
  // And a game starts on a full disk with all that was saved.
  disk.Fill(GetParam());
  Relaunch();
  // props was saved as the string "3" but also reads as a number, so the sum is 250 + 3 = 253.
  EXPECT_EQ(Preferences::Instance().GetInt("coins") + Preferences::Instance().GetInt("props"), 253);
  EXPECT_EQ(log.errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, FullDiskTest, testing::Values(FullDisk::Fault::Full, FullDisk::Fault::WriteError));

/// A store of many keys, closed, then damaged as a disk or a careless copy might.
class DamagedStoreTest : public testing::Test {
 protected:
  // 400 values of 120 characters come to 48000 bytes, which with the keys fills the more than ten
  // pages that DamageMiddle demands.
  static constexpr int kKeys = 400;
  static std::string Key(int number) { return fmt::format("key{:04}", number); }
  static std::string Value(int number) { return fmt::format("{:0>120}", number); }
  // Padded with ones where Value pads with zeros, so the older and newer values of a key can be
  // told apart.
  static std::string NewerValue(int number) { return fmt::format("{:1>120}", number); }

  void DamageMiddle() const {
    constexpr int kPage = 4096;
    std::string bytes = Bytes(file);
    ASSERT_GT(bytes.size(), 10u * kPage);
    // Division drops the remainder, so the damage covers exactly one page. A file of 15 pages
    // gives 15 / 2 = 7, and the bytes from 28672 up to 32768 are replaced.
    const size_t start = bytes.size() / kPage / 2 * kPage;
    for (size_t at = start; at < start + kPage; ++at) bytes[at] = static_cast<char>(at * 7919 % 251);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }

  DamagedStoreTest() {
    // The store lives only inside this constructor, so it is closed before a test reads or damages
    // the file.
    Preferences store(file);
    for (int number = 0; number < kKeys; ++number) store.SetString(Key(number), Value(number));
    store.Flush();
    EXPECT_TRUE(store.Commit());
  }

  /// Names in the folder, in order.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, and the tests compare the names with
    // ElementsAre.
    std::ranges::sort(names);
    return names;
  }

  std::string Bytes(const std::filesystem::path& path) const {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  LogCapture log;
  TemporaryDirectory folder;
  // Must stay declared after folder, since members are built in that order and this one uses the
  // folder's path.
  std::filesystem::path file = folder.Path() / "preferences.db";
};

// A leaf in the middle loses its own keys, and the keys on both sides of it stay.
TEST_F(DamagedStoreTest, KeepsWhatCanStillBeReadAndSetsTheFileAside) {
  ExpectError("database disk image is malformed");
  const std::string whole = Bytes(file);
  DamageMiddle();
  // A file cut in half need keep only one key. With a single page overwritten, at least 400 * 3 /
  // 4 = 300 keys must remain.
  const std::pair<std::string, int> cases[] = {{whole.substr(0, whole.size() / 2), 1}, {Bytes(file), kKeys * 3 / 4}};

  for (const auto& [damaged, fewestKept] : cases) {
    // Removes the set-aside file of the case before, as the checks below expect exactly two files
    // and a name ending in 1.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
    std::ofstream(file, std::ios::binary) << damaged;
    log.errors.clear();
    int kept = 0;
    {
      Preferences store(file);
      for (int number = 0; number < kKeys; ++number) {
        if (!store.HasKey(Key(number))) continue;
        EXPECT_EQ(store.GetString(Key(number)), Value(number));
        ++kept;
      }
      EXPECT_GE(kept, fewestKept);
      EXPECT_LT(kept, kKeys);
      EXPECT_THAT(log.errors, ElementsAre(HasSubstr("is kept as " + file.string() + ".unreadable-1")));
      EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(Bytes(file.string() + ".unreadable-1"), damaged);
    EXPECT_THAT(Files(), ElementsAre("preferences.db", "preferences.db.unreadable-1"));
    // Opening once more finds the same number of keys, so the rescued ones were written to the new
    // file and not just held in memory.
    Preferences again(file);
    EXPECT_EQ(std::ranges::count_if(std::views::iota(0, kKeys), [&](int key) { return again.HasKey(Key(key)); }), kept);
  }
}

// The copy is older than anything the damaged file still holds.
TEST_F(DamagedStoreTest, RestoresTheLastGoodCopyWithTheNewerValuesThatStillRead) {
  ExpectError("The last good copy is restored");
  {
    Preferences store(file);
    // The copy has to be taken before the loop writes the newer values, or nothing would tell a
    // restored value from a rescued one.
    store.KeepCopy();
    for (int number = 0; number < kKeys; ++number) store.SetString(Key(number), NewerValue(number));
    store.Flush();
    EXPECT_TRUE(store.Commit());
  }
  const std::string whole = Bytes(file);
  DamageMiddle();
  // Starts from the undamaged bytes, so a single byte differs: 'E' ^ 'E' ^ 'A' leaves 'A'.
  std::string flipped = whole;
  // "KEY" in the table's statement becomes "KAY", which hides every row from a plain reading.
  flipped[flipped.find("KEY") + 1] ^= 'E' ^ 'A';
  // The overwritten page may cost up to 100 newer values. The changed statement leaves the rows
  // themselves intact, so all 400 newer values must be found.
  const std::pair<std::string, int> cases[] = {{Bytes(file), kKeys * 3 / 4}, {flipped, kKeys}};

  for (const auto& [damaged, fewestNewer] : cases) {
    // Only the set-aside file goes; the last good copy stays, since the second case restores from
    // it as well.
    std::filesystem::remove(file.string() + ".unreadable-1");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    log.errors.clear();
    int newer = 0;
    {
      Preferences store(file);
      for (int number = 0; number < kKeys; ++number) {
        const std::string value = store.GetString(Key(number));
        EXPECT_THAT(value, testing::AnyOf(Value(number), NewerValue(number)));
        newer += value == NewerValue(number);
      }
      EXPECT_TRUE(store.Commit());
    }
    EXPECT_GE(newer, fewestNewer);
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr(fmt::format("with {} newer values read from the damaged file", newer))));
    EXPECT_THAT(Files(), ElementsAre("preferences.db", "preferences.db.last-good", "preferences.db.unreadable-1"));
    EXPECT_EQ(Bytes(file.string() + ".unreadable-1"), damaged);
  }
}

}  // namespace
}  // namespace pellor
