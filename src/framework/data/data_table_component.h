#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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
  /// Reads a table ahead of its use, in a later frame, and says whether that went well.
  void ReadData(Owner owner, std::string name, std::function<void(bool)> onEnded);

 private:
  struct Entry {
    /// Kept only until the table is first asked for by its type.
    std::optional<Json> source;
    bool readable = false;
    std::shared_ptr<void> table;
  };

  Entry& Read(std::string_view name);
  static bool Convert(std::string_view name, Entry& entry, const std::function<void(const Json&)>& fill);

  std::map<std::string, Entry, std::less<>> tables;
};

}  // namespace pellor
