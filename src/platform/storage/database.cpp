#include "platform/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <vector>

namespace pellor {

std::filesystem::path SetAside(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", file.string(), number);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

bool DatabaseError::Unreadable() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
bool DatabaseError::Busy() const { return code == SQLITE_BUSY || code == SQLITE_PROTOCOL; }

Database::Database(std::filesystem::path path, int flags) : file(std::move(path)), connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
  connection.reset(opened);
  Check(code);
}

Database Database::ForSalvage(std::filesystem::path file) {
  std::vector<std::filesystem::path> missing;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (std::filesystem::path side = file.string() + suffix; !std::filesystem::exists(side)) missing.push_back(side);
  }
  Database database(std::move(file), SQLITE_OPEN_READONLY);
  database.madeBeside = std::move(missing);
  // Reads on past a count of pages that the file falls short of, as far as the pages go.
  database.Run("PRAGMA writable_schema = ON");
  return database;
}

Database::Database(std::filesystem::path path, std::chrono::milliseconds patience)
    : Database(std::move(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
  if (sqlite3_db_readonly(connection.get(), "main")) Check(SQLITE_READONLY);
  sqlite3_busy_timeout(connection.get(), static_cast<int>(patience.count()));

  // An empty file has nothing to lose, and waiting for the disk here would be most of a first launch.
  std::error_code unknown;
  if (std::filesystem::file_size(file, unknown) == 0) Run("PRAGMA synchronous = OFF");
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

Database Database::ForSchemaRepair(std::filesystem::path file) {
  Database database(std::move(file), SQLITE_OPEN_READWRITE);
  // A schema that does not parse can still be read and rewritten.
  database.Run("PRAGMA writable_schema = ON");
  return database;
}

Database::~Database() {
  connection.reset();
  std::error_code ignored;
  for (const std::filesystem::path& side : madeBeside) std::filesystem::remove(side, ignored);
}

void Database::Run(std::string_view sql, std::initializer_list<std::string_view> arguments,
                   const std::function<void(Row)>& onRow) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

  int position = 0;
  for (std::string_view argument : arguments) {
    Check(sqlite3_bind_text(statement, ++position, argument.empty() ? "" : argument.data(),
                            static_cast<int>(argument.size()), SQLITE_STATIC));
  }

  std::vector<std::string_view> row(sqlite3_column_count(statement));
  for (int code; (code = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (code != SQLITE_ROW) Check(code);
    for (int column = 0; column < std::ssize(row); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row[column] = {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
    }
    if (onRow) onRow(row);
  }
}

void Database::Transaction(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::CopyTo(const std::filesystem::path& target) {
  const std::string fresh = target.string() + ".new";
  // Whatever a copy cut short by a kill left, its journals too.
  const auto removeFresh = [&] {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(fresh + suffix, ignored);
  };
  removeFresh();
  try {
    {
      Database copy(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
      // Waiting for the disk here would hold up a frame, and a copy that a power cut spoils is only a copy: what can
      // be read of it still helps, and the next one is whole again.
      copy.Run("PRAGMA synchronous = OFF");
      sqlite3_backup* backup = sqlite3_backup_init(copy.connection.get(), "main", connection.get(), "main");
      if (!backup) copy.Check(sqlite3_errcode(copy.connection.get()));
      sqlite3_backup_step(backup, -1);
      copy.Check(sqlite3_backup_finish(backup));
      // The rollback journal's mode, which a reader of the copy needs no files beside it for.
      copy.Run("PRAGMA journal_mode = DELETE");
    }
    std::filesystem::rename(fresh, target);
  } catch (...) {
    removeFresh();
    throw;
  }
}

void Database::Check(int code) const {
  if (code != SQLITE_OK) throw DatabaseError(fmt::format("{}: {}", file.string(), sqlite3_errstr(code)), code);
}

}  // namespace pellor
