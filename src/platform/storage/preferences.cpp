#include "platform/storage/preferences.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pellor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTable = "preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";

bool Exists(const fs::path& path) {
  std::error_code unknown;
  return fs::exists(path, unknown);
}

}  // namespace

Preferences::Preferences(const fs::path& file) : file(file), copyFile(file.string() + ".last-good") {
  if (Exists(copyFile)) copy = Salvage(copyFile);
  const bool missing = !Exists(file);
  try {
    Load();
  } catch (const DatabaseError& failure) {
    if (!failure.Unreadable()) throw;
    Recover(failure.what(), false);
    return;
  }
  // A file cut to nothing, or gone, reads as a new player's; the copy says there was a game.
  if (values.empty() && !copy.empty()) {
    Recover(fmt::format("{}: {}", file.string(), missing ? "it is missing" : "it holds nothing"), missing);
    return;
  }
  readCleanly = true;
}

void Preferences::Open() {
  database.reset();
  Database opened(file);
  opened.Run(fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable));
  database = std::move(opened);
}

void Preferences::Load() {
  Open();
  database->Run("SELECT key, value FROM preferences ORDER BY key", {},
                [&](Database::Row row) { values.emplace(row[0], row[1]); });
}

void Preferences::Recover(const std::string& fault, bool missing) {
  database.reset();
  Values salvaged;
  std::string kept;
  if (!missing) {
    const fs::path aside = SetAside(file);
    salvaged = Salvage(aside);
    kept = fmt::format(" It is kept as {}.", aside.string());
  }
  if (copy.empty()) {
    values = std::move(salvaged);
    Log::Error("{0}.{1}", fault, kept);
  } else {
    // Whatever the damaged file still holds was saved after the copy was taken.
    values = copy;
    int newer = 0;
    for (auto& [key, value] : salvaged) {
      const auto [entry, added] = values.try_emplace(key);
      if (added || entry->second != value) ++newer;
      entry->second = std::move(value);
    }
    Log::Error("{0}.{1} The last good copy is restored, with {2} newer values read from the damaged file.", fault, kept,
               newer);
  }
  // Whatever could be read goes into the new file.
  for (const auto& [key, value] : values) changedKeys.insert(key);
  Open();
  Flush();
}

Preferences::Values Preferences::Salvage(const fs::path& damaged) {
  Values salvaged = ReadWhatIsLeft(damaged);
  if (!salvaged.empty()) return salvaged;
  // A flipped bit in the table's own statement hides every row behind it. A scratch copy with the statement written
  // anew reads them, and the damaged file stays as it was.
  const std::string scratch = damaged.string() + ".scratch";
  const auto removeScratch = [&] {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(scratch + suffix, ignored);
  };
  removeScratch();
  try {
    for (const char* suffix : {"", "-wal"}) {
      if (Exists(damaged.string() + suffix)) fs::copy_file(damaged.string() + suffix, scratch + suffix);
    }
    Database::ForSchemaRepair(scratch).Run(
        "UPDATE sqlite_schema SET name = 'preferences', tbl_name = 'preferences', sql = ? WHERE type = 'table'",
        {fmt::format("CREATE TABLE {}", kTable)});
    salvaged = ReadWhatIsLeft(scratch);
  } catch (const std::exception&) {
    // Then nothing of it can be read.
  }
  removeScratch();
  return salvaged;
}

Preferences::Values Preferences::ReadWhatIsLeft(const fs::path& damaged) {
  Values salvaged;
  // From both ends, so that the keys past the damage are read as well as those before it.
  for (const char* order : {"ASC", "DESC"}) {
    try {
      Database::ForSalvage(damaged).Run(fmt::format("SELECT key, value FROM preferences ORDER BY key {}", order), {},
                                        [&](Database::Row row) { salvaged.emplace(row[0], row[1]); });
    } catch (const DatabaseError&) {
      // What was read up to the damage is kept.
    }
  }
  return salvaged;
}

std::optional<std::string> Preferences::GetFromCopy(std::string_view key) const {
  const auto found = copy.find(key);
  return found != copy.end() ? std::optional(found->second) : std::nullopt;
}

void Preferences::KeepCopy() {
  if (sealed || failing || !database || values.empty()) return;
  try {
    database->CopyTo(copyFile);
    changedSinceCopy = false;
  } catch (const std::exception& failure) {
    Log::Warning("The last good copy of {0} stays as it was: {1}", file.string(), failure.what());
  }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  return found != values.end() ? found->second : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return ParseNumber<float>(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  if (sealed) return;
  const auto [entry, added] = values.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = value;
  changedKeys.emplace(key);
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }
void Preferences::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key))) changedKeys.emplace(key);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values) changedKeys.insert(key);
  values.clear();
  copy.clear();
  std::error_code unknown;
  fs::remove(copyFile, unknown);
}

// Once the player's data is deleted, the models still in memory would write it back with their next change: so every
// later write is dropped until the game quits.
void Preferences::DeleteAllAndSeal() {
  DeleteAll();
  Flush();
  sealed = true;
}

bool Preferences::Commit() {
  if (flushed && !changedKeys.empty()) {
    try {
      database->Transaction([this] { WriteChanges(); });
    } catch (const DatabaseError& failure) {
      if (!std::exchange(failing, true)) {
        Log::Error("Saving failed and will be tried again: {0}", failure.what());
        onSavingFailed.Emit(failure.what());
      }
      return false;
    }
    changedKeys.clear();
    changedSinceCopy = true;
  }
  flushed = failing = false;
  return true;
}

void Preferences::WriteChanges() {
  for (const std::string& key : changedKeys) {
    if (const auto found = values.find(key); found != values.end()) {
      database->Run("REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
    } else {
      database->Run("DELETE FROM preferences WHERE key = ?", {key});
    }
  }
}

}  // namespace pellor
