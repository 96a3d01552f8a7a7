/*
 * Turns table assets into JSON, whole through `Read` when a table is wanted at once, or over
 * several frames through `ReadInParts`. Both end in `Keep`, and its entry in `tables`, good or
 * bad, prevents another reading of that name. The JSON waits there until `GetDataTable` has
 * `Convert` fill the struct. `readingAhead` holds the names that `ReadAhead` has still to finish,
 * so `ReadWhenAsked` waits for them instead of parsing them twice.
 */
#include "framework/data/data_table_component.h"

#include "engine/assets/assets.h"
#include "engine/core/json_in_parts.h"
#include "engine/core/log.h"

namespace pellor {

void DataTableComponent::ReadData(Owner owner, std::string name, std::function<void(bool)> onEnded) {
  Launch(this, ReadWhenAsked(std::move(name), Guarded(std::move(owner), std::move(onEnded))));
}

void DataTableComponent::ReadLargeAhead(const std::vector<std::string>& names) {
  std::vector<std::string> large;
  for (const std::string& name : names) {
    if (tables.contains(name) || readingAhead.contains(name) || !Assets::KindOf(name)) continue;
    std::error_code unreadable;
    const std::optional<std::filesystem::path> file = Assets::FileOf(name);
    // On failure `file_size` returns the largest possible number, which passes the comparison, so
    // the error code must be tested as well, and after the call that sets it.
    if (file && std::filesystem::file_size(*file, unreadable) > kBytesAFrame && !unreadable) {
      readingAhead.insert(name);
      large.push_back(name);
    }
  }
  if (!large.empty()) Launch(this, ReadAhead(std::move(large)));
}

Routine DataTableComponent::ReadWhenAsked(std::string name, std::function<void(bool)> onEnded) {
  co_await NextFrame();
  co_await Until([this, &name] { return !readingAhead.contains(name); });
  if (!tables.contains(name)) co_await ReadInParts(name);
  const auto known = tables.find(name);
  // `readable` outlives the JSON, so a table already converted still counts as read well. It
  // vouches for the parsing, not for the fields.
  onEnded(known != tables.end() && known->second.readable);
}

Routine DataTableComponent::ReadAhead(std::vector<std::string> names) {
  for (const std::string& name : names) {
    co_await ReadInParts(name);
    readingAhead.erase(name);
  }
}

Routine DataTableComponent::ReadInParts(std::string name) {
  const std::optional<std::string> text = Assets::ReadText(name);
  std::optional<JsonInParts> json;
  if (text) json.emplace(*text);
  std::optional<Json> source;
  // A table asked for meanwhile has been read whole, and that reading stands.
  while (json && !tables.contains(name)) {
    // An exception from `Parse` skips the line that clears this, so the flag still tells of the
    // failure after `Catching` returns.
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
  if (!tables.contains(name)) Keep(name, text.has_value(), std::move(source));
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
  // A map entry stays in place while others are added, so the returned reference holds until this
  // entry is erased.
  Entry& entry = tables[std::string(name)];
  entry.source = std::move(source);
  entry.readable = entry.source.has_value();
  return entry;
}

std::string DataTableComponent::ReadingTheTable(std::string_view name) {
  return fmt::format("Reading the table {0}", name);
}

bool DataTableComponent::Convert(std::string_view name, Entry& entry, const std::function<void(const Json&)>& fill) {
  // Taken out first, so the JSON is freed on return whether or not `fill` succeeds.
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
