/*
 * Checks the translations against the code and against each other. `TermsInUse` reads the sources,
 * layouts and tables as plain text and collects the terms they quote, which English must have.
 * English is then the yardstick for each supported language: the same terms, the same placeholders
 * and tags, and no character that the fonts cannot draw. `Matches` serves both the search for
 * terms and the comparison of placeholders.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/text/fonts.h"
#include "engine/text/unicode.h"
#include "framework/localization/localization_component.h"
#include "support/framework_fixture.h"

namespace pellor {
namespace {

using Terms = std::map<std::string, std::string>;
using Texts = FrameworkTest;

Terms TermsOf(std::string_view language) {
  return Json::parse(Assets::ReadText(fmt::format("DefaultLanguageData/{}", language)).value());
}

// The result is a set, so order and repetition do not count: "{1} of {0}" matches "{0} of {1}".
// Group 0 is the whole match, group 1 what the first parentheses hold.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 0) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), {}};
}

/// Every quoted "Category.Name" in the code, the layouts and the tables, for the categories that English has.
std::set<std::string> TermsInUse(const Terms& english) {
  // A brace ends the match, which leaves out format strings such as "Level.{}" whose term is known
  // only at run time. The raw string needs its own delimiter because the pattern itself holds a
  // parenthesis followed by a quote.
  const std::regex quoted(R"re("([A-Za-z]+\.[^"{]+)")re");
  // The map is sorted, so if any term starts with the prefix, the first key not below it does. The
  // prefix includes the dot, or "Common" would also accept a category that merely begins that way.
  const auto isCategory = [&](const std::string& prefix) {
    const auto next = english.lower_bound(prefix);
    return next != english.end() && next->first.starts_with(prefix);
  };
  std::set<std::string> used;
  for (const char* folder : {"src", "assets/layouts", "assets/tables"}) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(PELLOR_SOURCE_DIR "/" + std::string(folder))) {
      // Preference keys, which look like terms.
      if (!entry.is_regular_file() || entry.path().filename() == "constant.h") continue;
      std::ifstream file(entry.path());
      for (std::string line; std::getline(file, line);) {
        // Lines without a quote are spared the regex. Included paths are quoted but are never
        // terms.
        if (line.find('"') == std::string::npos || line.starts_with("#include")) continue;
        for (const std::string& name : Matches(line, quoted, 1)) {
          if (isCategory(name.substr(0, name.find('.') + 1))) used.insert(name);
        }
      }
    }
  }
  return used;
}

TEST_F(Texts, EveryLanguageHasEveryTermWithItsPlaceholdersAndCanDrawIt) {
  const Terms english = TermsOf("English");
  const std::set<std::string> used = TermsInUse(english);
  // A scan that found nothing would let the loop below pass without a check, so one term known to
  // be in use must turn up.
  ASSERT_TRUE(used.contains("Objective.Title"));
  for (const std::string& term : used) EXPECT_TRUE(english.contains(term)) << "English lacks " << term;

  // Matches placeholders such as "{0}" and tags such as "<b>".
  const std::regex mark(R"(\{[^}]*\}|<[^>]*>)");
  // Counts through the enum by number, which relies on its values running from 0 without gaps.
  for (int value = 0; value < std::ssize(kEnumNames<Language>); ++value) {
    const auto language = static_cast<Language>(value);
    if (!LocalizationComponent::CheckLanguageSupport(language)) continue;
    SCOPED_TRACE(EnumName(language));
    const Terms terms = TermsOf(EnumName(language));
    std::vector<std::string> lacking;
    // Walks the English terms, so a term that only the translation has goes unreported. Missing
    // ones are gathered and shown as one list per language.
    for (const auto& [term, original] : english) {
      const auto text = terms.find(term);
      if (text == terms.end()) {
        lacking.push_back(term);
        continue;
      }
      EXPECT_EQ(Matches(text->second, mark), Matches(original, mark)) << term;
      for (const char32_t character : DecodeUtf8(text->second)) {
        // A line break needs no glyph, so it is excused.
        EXPECT_TRUE(character == '\n' || Fonts::CanDraw(character)) << term << ": " << EncodeUtf8({&character, 1});
      }
    }
    EXPECT_THAT(lacking, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace pellor
