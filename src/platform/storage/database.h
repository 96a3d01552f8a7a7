#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

struct sqlite3;

namespace pellor {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, int code) : std::runtime_error(message), code(code) {}

  /// The file is damaged, or is no database at all.
  bool Unreadable() const;
  /// Another connection holds the lock.
  bool Busy() const;

 private:
  int code;
};

/// One connection to a SQLite file of texts. Every failure is a `DatabaseError` that names the file.
class Database {
 public:
  using Row = std::span<const std::string_view>;

  /// Makes the file if there is none. Commits go through a write-ahead log, so they survive a kill without waiting for
  /// the disk, and a power cut loses the latest at worst. A statement waits for another connection's lock for as long
  /// as `patience`.
  explicit Database(std::filesystem::path file, std::chrono::milliseconds patience = {});
  /// Opens a damaged file only to read what is left of it, and never writes to it. The files that reading makes
  /// beside it go when this closes.
  static Database ForSalvage(std::filesystem::path file);
  /// Opens a scratch copy of a damaged file so that its schema can be written anew.
  static Database ForSchemaRepair(std::filesystem::path file);
  Database(Database&&) = default;
  Database& operator=(Database&&) = default;
  ~Database();

  void Run(std::string_view sql, std::initializer_list<std::string_view> arguments = {},
           const std::function<void(Row)>& onRow = {});
  /// All of `work` or, when it throws, none of it.
  void Transaction(const std::function<void()>& work);
  /// Writes what is committed into a new file, and only then renames that over `target`, so that `target` is always
  /// a whole copy. The copy keeps no journal beside it.
  void CopyTo(const std::filesystem::path& target);

 private:
  Database(std::filesystem::path file, int flags);
  void Check(int code) const;

  std::filesystem::path file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  /// The journal files that a read-only connection makes and cannot remove itself.
  std::vector<std::filesystem::path> madeBeside;
};

/// Moves a damaged file out of the way, under the first free name like "x.db.unreadable-1", and gives that name. Its
/// write-ahead log and that log's index go with it under the same name, as one, since the log may hold its latest
/// saves. Nothing is deleted.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace pellor
