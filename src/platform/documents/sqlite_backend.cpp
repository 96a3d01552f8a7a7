#include <fmt/format.h>

#include "platform/documents/document_backend.h"
#include "platform/storage/database.h"

namespace pellor {
namespace {

// Setting up a new file needs it alone. A connection that gave up its claim at once would never get its turn in a
// crowd.
constexpr std::chrono::milliseconds kPatience(250);

/// One file that any number of processes on a machine can share.
class SqliteBackend final : public DocumentBackend {
 public:
  explicit SqliteBackend(std::filesystem::path file) : file(std::move(file)) {}

  Document Read(const DocumentPath& path) override {
    Document document;
    WhenFree([&] { document = Select(path); });
    return document;
  }

  Json ReadPrefixed(const std::string& prefix) override {
    Json documents = Json::object();
    WhenFree([&] {
      database->Run("SELECT path, fields FROM documents WHERE substr(path, 1, length(?1)) = ?1 ORDER BY path", {prefix},
                    [&](Database::Row row) { documents[row[0].substr(prefix.size())] = ParseObject(row[1]); });
    });
    return documents;
  }

  Json Update(const DocumentPath& path, const Change& change) override {
    Json fields;
    WhenFree([&] {
      database->Transaction([&] {
        fields = change(Select(path));
        database->Run("REPLACE INTO documents VALUES (?, ?)", {path.ToString(), ToText(fields)});
      });
    });
    return fields;
  }

 private:
  Document Select(const DocumentPath& path) {
    Document document;
    database->Run("SELECT fields FROM documents WHERE path = ?", {path.ToString()},
                  [&](Database::Row row) { document = ParseObject(row[0]); });
    return document;
  }

  void WhenFree(const std::function<void()>& work) {
    bool setAside = false;
    for (int attempt = 0;; BackOff(attempt++)) {
      try {
        if (!database) Open();
        return work();
      } catch (const DatabaseError& failure) {
        if (failure.Unreadable() && !std::exchange(setAside, true)) {
          Recover(failure);
        } else if (!failure.Busy()) {
          throw;
        }
      }
    }
  }

  /// A damaged file would fail every request for good. It is kept under another name, and the store starts afresh:
  /// rows carry totals, so the next win writes the player's row again.
  void Recover(const DatabaseError& failure) {
    database.reset();
    // Another game on the same file may have set it aside already.
    if (Sound()) return;
    const std::filesystem::path aside = SetAside(file);
    Notice(fmt::format("{0}. It is kept as {1}, and the league starts a fresh file.", failure.what(), aside.string()));
  }

  bool Sound() const {
    bool sound = true;
    try {
      Database(file, kPatience).Run("PRAGMA quick_check", {}, [&](Database::Row row) {
        sound = sound && row[0] == "ok";
      });
    } catch (const DatabaseError& failure) {
      if (!failure.Unreadable()) throw;
      sound = false;
    }
    return sound;
  }

  void Open() {
    Database opened(file, kPatience);
    opened.Run("CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY, fields TEXT NOT NULL)");
    database = std::move(opened);
  }

  std::filesystem::path file;
  std::optional<Database> database;
};

}  // namespace

std::unique_ptr<DocumentBackend> MakeSqliteBackend(const StoreAddress& address) {
  return std::make_unique<SqliteBackend>(address.file);
}

}  // namespace pellor
