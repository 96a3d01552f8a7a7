/*
 * Turns the JSON text of one asset into a table of named text looks and answers lookups from it.
 * Both public functions go through the PresetTable singleton, whose constructor does the reading
 * and parsing. ReadPreset starts from the default look and overrides just the members given,
 * throwing on an unknown one or a bad colour.
 */
#include "engine/text/text_preset.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace pellor {
namespace {

constexpr std::string_view kAddress = "TextPresets";
constexpr TextPreset kPlain;

Color ReadColor(const Json& value) {
  if (const std::optional<Color> color = ParseColor(value.get<std::string>())) return *color;
  throw std::runtime_error(value.dump() + " is not a colour");
}

TextPreset ReadPreset(const Json& members) {
  TextPreset preset;
  for (const auto& [key, value] : members.items()) {
    if (key == "fill") {
      preset.fillTop = ReadColor(value.is_array() ? value.at(0) : value);
      preset.fillBottom = ReadColor(value.is_array() ? value.at(1) : value);
    } else if (key == "outline") {
      preset.outline = ReadColor(value);
    } else if (key == "width") {
      preset.outlineWidth = value;
    } else if (key == "shadow") {
      preset.shadow = ReadColor(value);
    } else if (key == "drop") {
      // A positive drop moves the shadow down because y points up: 0.05 becomes the offset (0,
      // -0.05).
      preset.shadowOffset = {0, -value.get<float>()};
    } else if (key == "blur") {
      preset.shadowSoftness = value;
    } else {
      throw std::runtime_error("a preset has no member '" + key + "'");
    }
  }
  return preset;
}

struct PresetTable {
  PresetTable() {
    const std::optional<std::string> source = Assets::ReadText(kAddress);
    if (!source) return;
    Log::Catching("Reading " + Assets::SourceOf(kAddress), [&] {
      const Json table = Json::parse(*source);
      // A preset goes in only once all its members are read, so when one throws, those before it
      // are already in the table and those after it are left out.
      for (const auto& [name, members] : table.items()) presets.emplace(name, ReadPreset(members));
    });
  }

  // The transparent comparator lets Named search by string_view without building a string.
  std::map<std::string, TextPreset, std::less<>> presets;
};

}  // namespace

const TextPreset& TextPreset::Named(std::string_view name) {
  if (name.empty() || name == "None") return kPlain;
  const auto& presets = Singleton<PresetTable>().presets;
  if (const auto match = presets.find(name); match != presets.end()) return match->second;
  Log::Missing("text preset", name);
  return kPlain;
}

std::vector<std::string> TextPreset::Names() {
  std::vector<std::string> names;
  for (const auto& [name, preset] : Singleton<PresetTable>().presets) names.push_back(name);
  return names;
}

}  // namespace pellor
