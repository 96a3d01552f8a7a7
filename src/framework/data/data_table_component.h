#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
  /// Of a table's text, parsed in a frame by `ReadData`: about a millisecond's work on a slow phone.
  static constexpr size_t kBytesAFrame = 16 * 1024;

 private:
  struct Entry {
    /// Kept only until the table is first asked for by its type.
    std::optional<Json> source;
    bool readable = false;
    std::shared_ptr<void> table;
  };

  Routine ReadInParts(std::string name, std::function<void(bool)> onEnded);
  Entry& Read(std::string_view name);
  Entry& Keep(std::string_view name, bool found, std::optional<Json> source);
  static std::string ReadingTheTable(std::string_view name);
  static bool Convert(std::string_view name, Entry& entry, const std::function<void(const Json&)>& fill);

  std::map<std::string, Entry, std::less<>> tables;
};

}  // namespace pellor
