#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "platform/storage/database.h"

namespace pellor {

/// Everything the game saves, as texts under keys. Reads and writes touch only memory; `Flush` has the changes written
/// when the frame ends, all in one transaction, so a price and its purchase are saved together or not at all.
///
/// A last good copy of the file lies beside it. A file that cannot be read, or that holds nothing while the copy holds
/// a game, is set aside under another name; the store then starts from the copy, with whatever can still be read of
/// the damaged file over it, since that is newer.
class Preferences {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  static Preferences& Instance();

  explicit Preferences(const std::filesystem::path& file);

  bool HasKey(std::string_view key) const { return values.contains(key); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  /// Deletes the last good copy as well, so that nothing comes back from it.
  void DeleteAll();
  /// Deletes everything and ignores all writes for the rest of the run, so that nothing still in memory comes back.
  void DeleteAllAndSeal();

  /// Changes that nobody flushes are written with the next flush, or when the game quits or goes to the background.
  void Flush() { flushed = true; }
  /// Writes what was flushed. False when that failed: the next call tries again. The platform calls this.
  bool Commit();
  /// Once as saving begins to fail, with the reason; the commits go on trying.
  Signal<const std::string&> onSavingFailed;

  /// What the last good copy held under `key` when the store opened: the fallback for a value that no longer reads.
  std::optional<std::string> GetFromCopy(std::string_view key) const;
  /// The file read without fault, so it may become the last good copy.
  bool ReadCleanly() const { return readCleanly; }
  /// Something was saved since the last good copy was renewed.
  bool ChangedSinceCopy() const { return changedSinceCopy; }
  /// Renews the last good copy from what is saved. A failure is logged and keeps the copy there was.
  void KeepCopy();

 private:
  void Open();
  void Load();
  /// Starts from the last good copy, with what can still be read of the damaged file over it.
  void Recover(const std::string& fault, bool missing);
  /// What can still be read of a damaged file, past a damaged schema too.
  static Values Salvage(const std::filesystem::path& damaged);
  static Values ReadWhatIsLeft(const std::filesystem::path& damaged);
  void WriteChanges();

  std::filesystem::path file;
  std::filesystem::path copyFile;
  std::optional<Database> database;
  Values values;
  /// The last good copy as it was when the store opened.
  Values copy;
  std::set<std::string, std::less<>> changedKeys;
  bool flushed = false;
  bool sealed = false;
  bool failing = false;
  bool readCleanly = false;
  bool changedSinceCopy = false;
};

}  // namespace pellor
