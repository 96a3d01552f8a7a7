#include "framework/data/data_table_component.h"

#include "engine/assets/assets.h"
#include "engine/core/json_in_parts.h"
#include "engine/core/log.h"

namespace pellor {

void DataTableComponent::ReadData(Owner owner, std::string name, std::function<void(bool)> onEnded) {
  Launch(this, ReadInParts(std::move(name), Guarded(std::move(owner), std::move(onEnded))));
}

Routine DataTableComponent::ReadInParts(std::string name, std::function<void(bool)> onEnded) {
  co_await NextFrame();
  std::optional<std::string> text;
  if (!tables.contains(name)) text = Assets::ReadText(name);
  std::optional<JsonInParts> json;
  if (text) json.emplace(std::move(*text));
  std::optional<Json> source;
  // A table asked for meanwhile has been read whole, and that reading stands.
  while (json && !tables.contains(name)) {
    bool damaged = true;
    Log::Catching(ReadingTheTable(name), [&] {
      json->Parse(kBytesAFrame);
      damaged = false;
    });
    if (damaged) break;
    if (json->Done()) {
      source = json->Take();
      break;
    }
    co_await NextFrame();
  }
  const auto known = tables.find(name);
  onEnded((known != tables.end() ? known->second : Keep(name, text.has_value(), std::move(source))).readable);
}

DataTableComponent::Entry& DataTableComponent::Read(std::string_view name) {
  if (const auto known = tables.find(name); known != tables.end()) return known->second;
  const std::optional<std::string> text = Assets::ReadText(name);
  std::optional<Json> source;
  if (text) Log::Catching(ReadingTheTable(name), [&] { source = Json::parse(*text); });
  return Keep(name, text.has_value(), std::move(source));
}

DataTableComponent::Entry& DataTableComponent::Keep(std::string_view name, bool found, std::optional<Json> source) {
  if (!found) Log::Error("The table {0} is missing", name);
  Entry& entry = tables[std::string(name)];
  entry.source = std::move(source);
  entry.readable = entry.source.has_value();
  return entry;
}

std::string DataTableComponent::ReadingTheTable(std::string_view name) {
  return fmt::format("Reading the table {0}", name);
}

bool DataTableComponent::Convert(std::string_view name, Entry& entry, const std::function<void(const Json&)>& fill) {
  const std::optional<Json> source = std::exchange(entry.source, std::nullopt);
  if (!source) return false;
  try {
    fill(*source);
    return true;
  } catch (const std::exception& failure) {
    Log::Error("The table {0} is malformed: {1}", name, failure.what());
    return false;
  }
}

}  // namespace pellor
