/*
 * Checks how a translated text is chosen, cut to its plural form, filled with values and shown on
 * a label. The first tests call the text functions directly with fixed input; those on the
 * framework fixture go through the localization component and need frames to run before a label
 * shows a change of language.
 */
#include "engine/layout/layouts.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/localization/text_format.h"
#include "support/framework_fixture.h"

namespace pellor {
namespace {

using Localization = FrameworkTest;

TEST(PluralForms, FollowTheLanguage) {
  using enum Language;
  // Russian goes by the last digits: 21 takes "One" but 11 does not, and 112 is "Plural" although
  // it ends in 2.
  const std::tuple<Language, int, std::string_view> cases[] = {
      {English, 0, "Zero"},    {English, 1, "One"},  {English, 2, "Plural"},   {Russian, 21, "One"},
      {Russian, 11, "Plural"}, {Russian, 22, "Few"}, {Russian, 112, "Plural"}, {Russian, 25, "Plural"},
      {Arabic, 2, "Two"},      {Arabic, 10, "Few"},  {Arabic, 100, "Many"},    {Arabic, 101, "Plural"},
  };
  for (const auto& [language, count, form] : cases) EXPECT_EQ(PluralForm(language, count), form) << count;

  // The part before the first marker serves as "Plural", and markers match in either case. Named
  // placeholders are numbered by first appearance, so n becomes 0, all becomes 1 and the second n
  // is 0 again.
  constexpr std::string_view kText = "{[n]} of {[all]}, {[n]}[I2P_One]just one[i2p_Few]some";
  EXPECT_EQ(CutToPluralForm(kText, "Plural"), "{0} of {1}, {0}");
  EXPECT_EQ(CutToPluralForm(kText, "One"), "just one");
}

TEST(Placeholders, AreFilledOnceAndChecked) {
  const std::vector<std::string> values{"{1}", "b"};
  // Doubled braces stand for single ones, so the second part is "{", the value "{1}" and "}". The
  // braces that came in with the value are not filled again.
  EXPECT_EQ(FormatPositional("{1} {{{0}}}", values), "b {{1}}");
  for (const char* faulty : {"{2}", "{name}", "{0", "}", "{-1}"}) EXPECT_ANY_THROW(FormatPositional(faulty, values));
}

TEST_F(Localization, AMissingTermOrAFaultyOneStillShowsSomething) {
  LocalizationComponent& texts = *GameManager::Localization;
  EXPECT_EQ(texts.GetString("Splash.Loading", {"40"}), "Loading... 40%");
  // A value that the term's text cannot take gives an error text naming the term, not an
  // exception; an unknown term is returned as it is.
  EXPECT_THAT(texts.GetString("Splash.Loading", {"many"}), testing::StartsWith("<Error>Splash.Loading,"));
  EXPECT_EQ(texts.GetString("No.Such term", {"1"}), "No.Such term");
}

TEST(Tashkeel, OnlyTheShortVowelMarksAreDropped) {
  EXPECT_EQ(DropTashkeel("جارٍ التحميل"), "جار التحميل");
  EXPECT_EQ(DropTashkeel("مجانًا <color=#fff>يُفتح</color> {0}"), "مجانا <color=#fff>يفتح</color> {0}");
  EXPECT_EQ(DropTashkeel("آمنة، شدّة"), "آمنة، شدة") << "the madda stays";
  EXPECT_EQ(DropTashkeel("Level 5"), "Level 5");
}

TEST_F(Localization, ALabelFollowsTheLanguageUnlessItsTextIsLiteral) {
  auto* label = Layouts::InstantiateText("Label", R"(<Text class="GlyphonLocalize" term="Splash.Skip"/>)", nullptr)
                    ->GetComponent<GlyphonLocalize>();
  // Runs two frames after the change, because the label takes up the new language during an
  // update.
  const auto switchTo = [&](Language language) {
    GameManager::Localization->SetLanguage(language);
    RunFrames(2);
    return label->Target()->GetText();
  };
  EXPECT_EQ(switchTo(Language::English), "Skip");
  EXPECT_EQ(switchTo(Language::German), "Überspringen");
  switchTo(Language::Arabic);
  EXPECT_TRUE(label->Target()->format.rightToLeft);
  // Text set directly cuts the label loose from its term, so the switch back to English leaves
  // "12" in place.
  label->SetText("12");
  EXPECT_EQ(switchTo(Language::English), "12");
}

}  // namespace
}  // namespace pellor
