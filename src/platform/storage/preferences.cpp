#include "platform/storage/preferences.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pellor {
namespace {

namespace fs = std::filesystem;

}  // namespace

Preferences::Preferences(const fs::path& file) : file(file) {
  try {
    Load();
  } catch (const DatabaseError& failure) {
    if (!failure.Unreadable()) throw;
    database.reset();
    const fs::path aside = SetAside(file);
    Salvage(aside);
    Log::Error("{0}. It is kept as {1}.", failure.what(), aside.string());
    // Whatever could be read goes into the new file.
    for (const auto& [key, value] : values) changedKeys.insert(key);
    Open();
    Flush();
  }
}

void Preferences::Open() {
  database.reset();
  Database opened(file);
  opened.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  database = std::move(opened);
}

void Preferences::Load() {
  Open();
  database->Run("SELECT key, value FROM preferences ORDER BY key", {},
                [&](Database::Row row) { values.emplace(row[0], row[1]); });
}

void Preferences::Salvage(const fs::path& damaged) {
  // From both ends, so that the keys past the damage are read as well as those before it.
  for (const char* order : {"ASC", "DESC"}) {
    try {
      Database::ForSalvage(damaged).Run(fmt::format("SELECT key, value FROM preferences ORDER BY key {}", order), {},
                                        [&](Database::Row row) { values.emplace(row[0], row[1]); });
    } catch (const DatabaseError&) {
      // What was read up to the damage is kept.
    }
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
      if (!std::exchange(failing, true)) Log::Error("Saving failed and will be tried again: {0}", failure.what());
      return false;
    }
    changedKeys.clear();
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
