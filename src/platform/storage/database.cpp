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
  Database database(std::move(file), SQLITE_OPEN_READONLY);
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

void Database::Check(int code) const {
  if (code != SQLITE_OK) throw DatabaseError(fmt::format("{}: {}", file.string(), sqlite3_errstr(code)), code);
}

}  // namespace pellor
