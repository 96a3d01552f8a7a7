#include "framework/data/data_table_component.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace pellor {

void DataTableComponent::ReadData(Owner owner, std::string name, std::function<void(bool)> onEnded) {
  Defer(this, [this, name = std::move(name), onEnded = Guarded(std::move(owner), std::move(onEnded))]() mutable {
    onEnded(Read(name).readable);
  });
}

DataTableComponent::Entry& DataTableComponent::Read(std::string_view name) {
  const auto [place, isNew] = tables.try_emplace(std::string(name));
  Entry& entry = place->second;
  if (!isNew) return entry;

  if (const std::optional<std::string> text = Assets::ReadText(name)) {
    Log::Catching(fmt::format("Reading the table {0}", name), [&] { entry.source = Json::parse(*text); });
  } else {
    Log::Error("The table {0} is missing", name);
  }
  entry.readable = entry.source.has_value();
  return entry;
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
