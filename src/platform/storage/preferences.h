#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/storage/database.h"

namespace pellor {

/// Everything the game saves, as texts under keys. Reads and writes touch only memory; `Flush` has the changes written
/// when the frame ends, all in one transaction, so a price and its purchase are saved together or not at all.
class Preferences {
 public:
  static Preferences& Instance();

  /// A file that cannot be read is set aside under another name, and the store starts with what could be read of it.
  explicit Preferences(const std::filesystem::path& file);

  bool HasKey(std::string_view key) const { return values.contains(key); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  /// Deletes everything and ignores all writes for the rest of the run, so that nothing still in memory comes back.
  void DeleteAllAndSeal();

  /// Changes that nobody flushes are written with the next flush, or when the game quits or goes to the background.
  void Flush() { flushed = true; }
  /// Writes what was flushed. False when that failed: the next call tries again. The platform calls this.
  bool Commit();

 private:
  void Open();
  void Load();
  /// Adds what can still be read from a damaged file.
  void Salvage(const std::filesystem::path& damaged);
  void WriteChanges();

  std::filesystem::path file;
  std::optional<Database> database;
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> changedKeys;
  bool flushed = false;
  bool sealed = false;
  bool failing = false;
};

}  // namespace pellor
