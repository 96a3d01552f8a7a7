/*
 * Publishes the game's layouts, animations, tables, levels, texts and fonts, and catalogues each
 * under the address it is looked up by. Most sources are copied one to one, while texts are merged
 * by folder and fonts follow a declared list. Problems are thrown as exceptions inside
 * workshop.Attempt, which is given the path they belong to. BakeAll runs these stages, then
 * pictures and sounds, and returns what Finish reports.
 */
#include <fmt/format.h>

#include <map>

#include "bake/stages.h"

namespace pellor::bake {
namespace {

/// A face's letters are evened out against the others' a little; past these it is the wrong face.
constexpr float kSmallestFontScale = 0.5f, kLargestFontScale = 2;

void Copy(Workshop& workshop, const fs::path& source, const std::string& address, std::string_view kind) {
  workshop.Attempt(source, [&] {
    workshop.Catalogue(address, kind, source, {{"file", workshop.PublishText(ReadFile(source), source.extension())}});
  });
}

// Merges all term files of a folder into one table, so a language may be split over several files.
// The folder's name ends the address: a folder called fr becomes DefaultLanguageData/fr.
void BakeTerms(Workshop& workshop) {
  std::map<fs::path, nlohmann::json> languages;
  for (const fs::path& source : workshop.Files("assets/text")) {
    // Presets are not terms, so they must be kept out of the merge below.
    if (source.filename() == "presets.json") {
      Copy(workshop, source, "TextPresets", "Text");
      continue;
    }
    workshop.Attempt(source, [&] {
      nlohmann::json& terms = languages.try_emplace(source.parent_path(), nlohmann::json::object()).first->second;
      const auto added = nlohmann::json::parse(ReadFile(source));
      std::vector<std::string> conflicts;
      for (const auto& [term, text] : added.items()) {
        // An existing term is left as it is and returned by emplace, so the comparison catches a
        // second, different wording. The same wording twice is fine. Conflicts are gathered first,
        // so that one error names them all.
        if (*terms.emplace(term, text.get<std::string>()).first != text) conflicts.push_back(term);
      }
      if (!conflicts.empty())
        throw std::runtime_error(fmt::format("another file words '{}' differently", fmt::join(conflicts, "', '")));
    });
  }
  for (const auto& [folder, terms] : languages) {
    workshop.Catalogue("DefaultLanguageData/" + folder.filename().string(), "Text", folder,
                       {{"file", workshop.PublishText(terms.dump(), ".json")}});
  }
}

void BakeFonts(Workshop& workshop, const fs::path& list) {
  const Json declared = Json::parse(ReadFile(list));
  const Json& fonts = declared.at("fonts");
  const Json lenders = declared.value("lenders", Json::object());
  const Json scales = declared.value("scales", Json::object());
  // Checked before any font is published. Both limits are allowed themselves, so 0.5 and 2 pass
  // and 2.1 does not.
  for (const auto& [address, scale] : scales.items()) {
    if (!fonts.contains(address))
      throw std::runtime_error(fmt::format("{} is given a scale, but is not a font", address));
    // The type is tested first, because get<float> would throw a less helpful error for a string.
    if (!scale.is_number() || scale.get<float>() < kSmallestFontScale || scale.get<float>() > kLargestFontScale) {
      throw std::runtime_error(fmt::format("The scale of {} is {}, but must be a number from {} to {}", address,
                                           scale.dump(), kSmallestFontScale, kLargestFontScale));
    }
  }
  for (const auto& [address, path] : fonts.items()) {
    const fs::path font = workshop.Checkout() / "node_modules" / path.get<std::string>();
    // The size in the name keeps apart files with the same stem but different lengths: a Face.ttf
    // of 52000 bytes becomes Face-52000.ttf.
    const std::string name = fmt::format("{}-{}.ttf", font.stem().string(), fs::file_size(font));
    Json details = {{"file", workshop.Publish(font, name)}};
    if (lenders.contains(address)) details["lenders"] = lenders[address];
    if (scales.contains(address)) details["scale"] = scales[address];
    workshop.Catalogue(address, "Font", list, std::move(details));
  }
  // Each borrower maps scripts to the font that lends them, and both ends must be declared fonts.
  for (const auto& [borrower, byScript] : lenders.items()) {
    for (const auto& [script, lender] : byScript.items()) {
      if (!fonts.contains(borrower) || !fonts.contains(lender.get<std::string>())) {
        throw std::runtime_error(
            fmt::format("{} lends {} to {}, but both must be fonts", lender.dump(), script, borrower));
      }
    }
  }
  for (const Json& label : declared.at("labels")) workshop.Catalogue(label, "Label", list);
}

}  // namespace

void BakeData(Workshop& workshop) {
  // Both folders share one set of addresses, as only the stem is used, so a layout and an
  // animation need different names.
  for (const char* folder : {"assets/layouts", "assets/animations"}) {
    for (const fs::path& source : workshop.Files(folder)) Copy(workshop, source, source.stem(), "Layout");
  }
  for (const fs::path& source : workshop.Files("assets/tables")) Copy(workshop, source, source.stem(), "Text");
  for (const fs::path& source : workshop.Files("assets/levels")) {
    // Levels keep their extension and innermost folder: assets/levels/pack/1.json becomes
    // Assets/Pellor/Res/pack/1.json.
    Copy(workshop, source, "Assets/Pellor/Res" / source.parent_path().filename() / source.filename(), "Text");
  }
  BakeTerms(workshop);
  const fs::path fonts = workshop.Checkout() / "assets/fonts.json";
  workshop.Attempt(fonts, [&] { BakeFonts(workshop, fonts); });
}

std::vector<std::string> BakeAll(Workshop& workshop) {
  BakeData(workshop);
  BakePictures(workshop);
  BakeSounds(workshop);
  // Must come last, once every stage has catalogued its part.
  return workshop.Finish();
}

}  // namespace pellor::bake
