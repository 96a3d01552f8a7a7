#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "framework/core/kestrum_component.h"
#include "framework/data/table_fields.h"
#include "framework/game_manager.h"

namespace pellor {

/// The data tables. A table is a struct with `TABLE_FIELDS`, read from the asset named after it.
class DataTableComponent final : public KestrumComponent {
 public:
  /// Never null: a table that is missing or malformed is logged by name and is empty. One that start-up has not read is
  /// read now.
  template <class Table>
  Table* GetDataTable() {
    Entry& entry = Read(TypeName<Table>());
    if (!entry.table) {
      Table table;
      const bool sound = Convert(TypeName<Table>(), entry, [&](const Json& json) { table.ReadFields(json); });
      entry.table = std::make_shared<Table>(sound ? std::move(table) : Table());
    }
    return static_cast<Table*>(entry.table.get());
  }
  template <class Table>
  void DestroyDataTable() {
    tables.erase(std::string(TypeName<Table>()));
  }

  bool HasDataTable(std::string_view name) const { return tables.contains(name); }
  /// Reads a table ahead of its use, from the next frame on, and says whether that went well. A large table is parsed
  /// over several frames, so that none of them stalls.
  void ReadData(Owner owner, std::string name, std::function<void(bool)> onEnded);
  /// Starts parsing now, one after the other and a part a frame, those of these tables that one frame cannot parse, so
  /// that each is ready, or nearly, when `ReadData` comes to it.
  void ReadLargeAhead(const std::vector<std::string>& names);
  /// Of a table's text, parsed in a frame by `ReadData`. Parsing costs 35 to 60 µs a kilobyte on a desktop processor,
  /// so this is about a millisecond.
  static constexpr size_t kBytesAFrame = 16 * 1024;

 private:
  struct Entry {
    /// Kept only until the table is first asked for by its type.
    std::optional<Json> source;
    bool readable = false;
    std::shared_ptr<void> table;
  };

  Routine ReadWhenAsked(std::string name, std::function<void(bool)> onEnded);
  Routine ReadAhead(std::vector<std::string> names);
  Routine ReadInParts(std::string name);
  Entry& Read(std::string_view name);
  Entry& Keep(std::string_view name, bool found, std::optional<Json> source);
  static std::string ReadingTheTable(std::string_view name);
  static bool Convert(std::string_view name, Entry& entry, const std::function<void(const Json&)>& fill);

  std::map<std::string, Entry, std::less<>> tables;
  std::set<std::string, std::less<>> readingAhead;
};

}  // namespace pellor
