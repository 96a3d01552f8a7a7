/*
 * Tests text from its bytes to its pixels: decoding, markup, writing direction, line breaking,
 * fitting, font fallback, the glyph atlas and the distance fields that glyphs are drawn from. A
 * fixture holds one label whose hook copies the glyphs of each layout, and its helpers read line
 * starts and visual order from that copy, count drawn quads, or measure white pixels in an
 * offscreen picture. Expected positions are indices of characters, not bytes, and do not count
 * tags that were read as markup. Boxes are often sized by measuring a piece of the text first, so
 * that the tests do not depend on font metrics.
 */
#include "engine/text/text.h"

#include <limits>

#include "engine/assets/assets.h"
#include "engine/core/singleton.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaping.h"
#include "engine/text/text_preset.h"
#include "engine/text/typesetting.h"
#include "engine/text/unicode.h"
#include "support/engine_fixture.h"

namespace pellor {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
 protected:
  // The base has started the engine, and the node and label below are built before this body runs,
  // so the hook can be set here.
  TextTest() {
    // Called once for each layout, so its calls count layouts. The span is copied so that the
    // helpers can read the glyphs afterwards.
    text->modifyGlyphs = [this](std::span<GlyphQuad> laidOut) {
      glyphs.assign(laidOut.begin(), laidOut.end());
      ++layouts;
    };
  }

  // Box and text are both set before the rebuild, so one layout takes in both.
  void Set(std::string_view utf8, Vec2 box = {}) {
    node->SetSize(box);
    text->SetText(utf8);
    text->Rebuild();
  }
  /// The first character of each line.
  std::vector<int> LineStarts() const {
    std::vector<int> starts;
    for (const GlyphQuad& glyph : glyphs) {
      // A line is noted when its number equals the count of lines noted so far. The glyphs must
      // therefore come in line order and each line must draw something: after a blank line, the
      // later ones would never match.
      if (glyph.line == static_cast<int>(starts.size())) starts.push_back(glyph.character);
    }
    return starts;
  }
  std::vector<int> CharactersLeftToRight() {
    // This sorts the kept glyphs themselves, so they are no longer in line order until the next
    // layout.
    std::ranges::sort(glyphs, {}, [](const GlyphQuad& glyph) { return glyph.origin.x; });
    std::vector<int> order;
    for (const GlyphQuad& glyph : glyphs) order.push_back(glyph.character);
    // A character may be drawn with several glyphs; neighbours that belong to the same one become
    // a single entry.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    return order;
  }
  size_t DrawQuads() {
    engine.Draw(list);
    // A quad has four vertices, and the list holds only the latest draw.
    return list.Vertices().size() / 4;
  }
  /// Around the white pixels of a picture of the text alone, on the canvas.
  Rect Ink() {
    constexpr int kSide = 200;
    if (!window) window = Window::Offscreen({kSide, kSide});
    // The 200 units across fall on 200 pixels, so a pixel is one canvas unit, with the origin in
    // the middle.
    list.Begin({Vec2(-kSide / 2), Vec2(kSide / 2)});
    text->Draw(list, {.rect = node->LocalRect()});
    list.End();
    window->Render(list);
    const Bitmap picture = window->ReadPixels();
    // The rect starts inside out, so that the first white pixel sets both corners. Without ink it
    // is returned that way, with a negative size.
    Rect ink{Vec2(kSide), Vec2(-kSide)};
    for (int index = 0; index < kSide * kSide; ++index) {
      // Rows run downwards but canvas y upwards: index 0 gives (-99.5, 99.5), the centre of the
      // top left pixel.
      const Vec2 point(index % kSide - kSide / 2 + 0.5f, kSide / 2 - index / kSide - 0.5f);
      if (picture.bytes[index * 4] > 200) ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
    }
    return ink;
  }

  Node* node = Node::Root()->CreateChild("Label");
  Text* text = node->AddComponent<Text>();
  std::vector<GlyphQuad> glyphs;
  int layouts = 0;
  DrawList list;
  std::unique_ptr<Window> window;
};

// What is not a well-formed tag counts as text. A closing tag without an opener shows its 8
// characters beside the "a", which makes 9, and the two bad sizes show 9 and 10. In the last case
// the stray byte \xff gives one replacement character and the unfinished \xe4\xb8 another.
TEST_F(TextTest, TagsAreReadAndMalformedOnesShownAsWritten) {
  const std::pair<std::string_view, int> cases[] = {
      {"<color=#ff0000>a<size=20>b</size></color>c", 3},
      {"<color=#ff0000>open", 4},
      {"a</color>", 9},
      {"<color=red>", 11},
      {"<size=-4><size=nan>", 19},
      {"1<2<size=9", 10},
      {"<>", 2},
      {"\xff\xe4\xb8", 2},
  };
  for (const auto& [source, shown] : cases) {
    Set(source);
    EXPECT_EQ(text->CharacterCount(), shown) << source;
  }

  text->SetPreset("Body");
  Set("<color=#ff0000>a<color=#00ff00>b</color>c</color>d");
  // Colours nest: closing the green one returns to red, and closing the red one to the fill of the
  // preset.
  EXPECT_EQ(glyphs[1].quad[0].color, Rgb(0x00ff00));
  EXPECT_EQ(glyphs[2].quad[0].color, Rgb(0xff0000));
  EXPECT_EQ(glyphs[3].quad[0].color, TextPreset::Named("Body").fillTop);
  // The tags now count as text: 46 characters of them and 4 letters. The count follows the format
  // without a call to Rebuild.
  text->format.markup = false;
  EXPECT_EQ(text->CharacterCount(), 50);
}

TEST_F(TextTest, EveryScriptIsDrawnThroughTheFallbacksAndWhatIsNotIsReported) {
  // The joiner, newline and tab at the end have nothing to draw and must not be reported as
  // missing.
  Set("Ğß عربي ไทย 关繼 かな 한글 Жё ếộ\u200d\n\t");
  EXPECT_FALSE(log.Contains("Missing"));
  EXPECT_TRUE(Fonts::CanDraw(U'关'));
  EXPECT_FALSE(Fonts::CanDraw(U'😀'));
  Set("😀");
  EXPECT_TRUE(log.Contains("U+1F600"));
}

TEST_F(TextTest, RightToLeftKeepsNumbersWithTheirSeparatorsAndLatinInOrder) {
  // Characters from left to right; spaces draw nothing.
  const struct {
    std::string_view text;
    std::vector<int> order;
  } cases[] = {
      {"دور 27", {4, 5, 2, 1, 0}},      {"+20", {0, 1, 2}},           {"ب 1-35", {2, 3, 4, 5, 0}},
      {"ب 60%", {2, 3, 4, 0}},          {"ب 60% د", {6, 2, 3, 4, 0}}, {"ب 12:30", {2, 3, 4, 5, 6, 0}},
      {"ب 3/10 د", {7, 2, 3, 4, 5, 0}}, {"ب 2.5", {2, 3, 4, 0}},      {"ب OK 7", {2, 3, 5, 0}},
  };
  text->format.rightToLeft = true;
  // In the first case the letters 0 to 2 run from the right and so appear as 2, 1, 0, while the
  // digits 4 and 5 keep their own order to the left of them. In "60%" the sign stays to the right
  // of its digits, as 2, 3, 4.
  for (const auto& [utf8, order] : cases) {
    Set(utf8);
    EXPECT_EQ(CharactersLeftToRight(), order) << utf8;
  }
}

TEST_F(TextTest, LinesBreakWhereEachLanguageAllows) {
  const struct {
    std::string_view whole, fitting;
    int secondLine;
    std::string_view rules = "";
  } cases[] = {
      {"one two three", "one two th", 8},
      {"กระดานและดาว", "กระดานแล", 6},
      {"你好世界。再见", "你好世界", 3},
      {"보드를 비우고", "보드를 비우", 4},
      // Between phrases: "消えるよ。" stays whole.
      {"同じタイル3枚で消えるよ。ラックが", "同じタイル3枚で消える", 8, "ja@lw=phrase"},
      // Kanji keep the kana that end their word, and the polite "お" its word, though the phrase rules would part them.
      {"ミラが帰ってきたおばあちゃん", "ミラが帰ってきたお", 6, "ja@lw=phrase"},
      {"追い抜こう", "追い抜", 2, "ja@lw=phrase"},
      {"戸棚は今にも落ちそう", "戸", 0, "ja@lw=phrase"},
  };
  text->format.wrap = true;
  for (const auto& [whole, fitting, secondLine, rules] : cases) {
    // The rules are not part of the label's format, so each case sets its own, the empty ones
    // included.
    SetLineBreakRules(rules);
    text->SetText(fitting);
    // The box is one unit wider than the prefix on a single line, which leaves slack for rounding.
    // So "one two th" would fit, yet "three" has to move down whole, and the second line starts at
    // character 8.
    Set(whole, {text->PreferredSize(0).x + 1, 0});
    // Zero stands for no expected break: the box takes a single character, and only the layout
    // itself is exercised.
    if (secondLine == 0) continue;
    EXPECT_THAT(LineStarts(), ElementsAre(0, secondLine)) << whole;
    EXPECT_EQ(text->CountLines(whole), 2);
  }
  // The label's own answer must agree with what its glyphs show.
  EXPECT_EQ(text->LineStarts(), LineStarts());
}

TEST_F(TextTest, AColouredTermKeepsToOneLineWhenALineCanTakeIt) {
  text->format.wrap = true;
  const std::string_view words = "one two three four five six seven eight nine ten eleven twelve";
  text->SetText("one two three four");
  const float box = text->PreferredSize(0).x + 1;
  Set(words, {box, 0});
  // The first four words take characters 0 to 17 and the space is 18, so the next line starts at
  // 19.
  ASSERT_EQ(LineStarts().at(1), 19) << "the plain words fill the first line";
  Set("one two three <color=#ff0000>four five</color> six seven eight nine ten eleven twelve", {box, 0});
  // Colouring "four five" moves the break from 19 back to 14, where "four" starts.
  EXPECT_EQ(LineStarts().at(1), 14) << "the term moves down whole";
  Set("one <color=#ff0000>two three four five six</color>", {box, 0});
  // The break comes before the term even though this leaves "one" alone on its line.
  EXPECT_EQ(LineStarts().at(1), 4);

  // Longer than a line, it breaks between its words, and no word is split.
  Set("<color=#ff0000>one two three four five six</color>", {box, 0});
  EXPECT_GE(text->LineCount(), 2);
  // A word split between lines would count as cut too, as the next test shows.
  EXPECT_FALSE(text->IsCut());
}

TEST_F(TextTest, ItShrinksBeforeSplittingAWordAndEndsInAnEllipsisLast) {
  text->format.wrap = true;
  Set("Einstellungen");
  const Vec2 full = text->PreferredSize();
  Set("Einstellungen", {full.x * 0.7f, 500});
  // At 70% of its width the word still fits by shrinking, and it fills the box to within 3 units.
  EXPECT_EQ(text->LineCount(), 1);
  EXPECT_NEAR(text->TextBounds().Size().x, full.x * 0.7f, 3);
  EXPECT_FALSE(text->IsCut());

  Set("Einstellungen", {full.x * 0.4f, 500});
  // At 40% shrinking is no longer enough. The box is tall, so the word is split instead: its 13
  // letters are all drawn, over two lines, and the text counts as cut.
  EXPECT_EQ(text->LineCount(), 2);
  EXPECT_EQ(glyphs.size(), 13u);
  EXPECT_TRUE(text->IsCut());

  for (bool wrap : {true, false}) {
    text->format.wrap = wrap;
    // A height of 30 leaves no room for a second line, so the ellipsis is what remains, with
    // wrapping or without.
    Set("Einstellungen", {full.x * 0.4f, 30});
    EXPECT_EQ(text->LineCount(), 1);
    EXPECT_LE(text->TextBounds().Size().x, full.x * 0.4f);
    // Equal atlas coordinates mean the same glyph image, here for the last glyph and the third
    // from last.
    EXPECT_EQ(glyphs.back().quad[0].uv, glyphs[glyphs.size() - 3].quad[0].uv) << "three dots";
    EXPECT_TRUE(text->IsCut());
    // Even a box of 1 by 1 keeps one line, and the paragraphs after it add none.
    Set("Einstellungen\n\nOK", {1, 1});
    EXPECT_EQ(text->LineCount(), 1);
  }
}

TEST_F(TextTest, ALastWordIsNotLeftAloneWhenTheLineAboveCanSpareOne) {
  text->format.wrap = true;
  const struct {
    std::string_view whole, widest;
    std::vector<int> starts;
  } cases[] = {
      {"Tap three alike to clear them", "Tap three alike to clear", {0, 16}},
      // Giving a word away would leave one alone on the line above.
      {"Hai effettuato l'accesso.", "Hai effettuato", {0, 15}},
      // A line break of its own ends a paragraph, whose single line is left alone.
      {"Tap three alike\nto", "Tap three alike", {0, 16}},
  };
  for (const auto& [whole, widest, starts] : cases) {
    text->SetText(widest);
    // In the first case the box takes everything but "them". Breaking there would strand that
    // word, so "to clear" goes down with it and the second line starts at 16.
    Set(whole, {text->PreferredSize(0).x + 1, 0});
    EXPECT_EQ(LineStarts(), starts) << whole;
    // The second and third cases do end on a single word, but one that could not be helped, and
    // that must not be reported.
    EXPECT_FALSE(text->EndsOnLonelyWord()) << whole;
  }
}

TEST_F(TextTest, AShortParagraphWrapsIntoEvenLinesAndALongOneKeepsItsLinesFull) {
  const auto lineWidths = [this] {
    std::vector<Vec2> spans;
    for (const GlyphQuad& glyph : glyphs) {
      // A new line starts with an inverted span that its first glyph closes. The width runs
      // between the first and last glyph origins, so it leaves out the last glyph's own width, and
      // it means something only for lines that draw a glyph.
      if (glyph.line >= static_cast<int>(spans.size())) spans.resize(glyph.line + 1, {1e9f, -1e9f});
      spans[glyph.line] = {std::min(spans[glyph.line].x, glyph.origin.x),
                           std::max(spans[glyph.line].y, glyph.origin.x)};
    }
    std::vector<float> widths;
    for (const Vec2 span : spans) widths.push_back(span.y - span.x);
    return widths;
  };
  const struct {
    std::string_view text;
    bool rightToLeft = false;
  } prompts[] = {
      {"Win three levels in a row to climb the beanstalk and open its chests!"},
      {"Gewinne drei Level in Folge, um die Bohnenranke zu erklimmen!"},
      {"Пройди три уровня подряд, чтобы забраться на бобовый стебель!"},
      {"3つのレベルを連続でクリアして豆の木に登り、宝箱を開けよう！"},
      {"连续赢得三个关卡，爬上豌豆茎，打开它的宝箱吧！"},
      {"ชนะสามด่านติดต่อกันเพื่อปีนต้นถั่วและเปิดหีบสมบัติ"},
      {"اربح ثلاث مراحل متتالية لتتسلق شجرة الفاصولياء وتفتح صناديقها", true},
  };
  text->format.wrap = true;
  for (const auto& [utf8, rightToLeft] : prompts) {
    text->format.rightToLeft = rightToLeft;
    text->SetText(utf8);
    // Filling each line would leave the third nearly empty.
    const float box = text->PreferredSize(0).x / 2.15f;
    // The text is 2.15 boxes long. Full lines would leave about 0.15 of a box for the third, while
    // even ones take about 0.72 each, well within the factor of two checked below.
    Set(utf8, {box, 0});
    const std::vector<float> widths = lineWidths();
    ASSERT_EQ(widths.size(), 3u) << utf8;
    EXPECT_GT(std::ranges::min(widths), std::ranges::max(widths) / 2) << utf8;
    EXPECT_FALSE(text->IsCut()) << utf8;
  }

  text->format.rightToLeft = false;
  const std::string body =
      "Mira's gran kept this house for fifty years. The roof leaks, the garden is wild and the cat has moved into "
      "the piano. Win levels to earn stars, and spend them to bring every room back to life.";
  const float box = 600;
  size_t firstLineEnd = 0;
  // Measures ever longer prefixes to find the last space up to which the words fit the box. The
  // body is plain ASCII, so a byte offset is also a character index.
  for (size_t space = body.find(' '); space != std::string::npos; space = body.find(' ', space + 1)) {
    text->SetText(body.substr(0, space));
    if (text->PreferredSize(0).x > box) break;
    firstLineEnd = space;
  }
  Set(body, {box, 0});
  EXPECT_GT(text->LineCount(), 3);
  EXPECT_EQ(LineStarts().at(1), static_cast<int>(firstLineEnd) + 1) << "the first line holds all that fits";
}

TEST_F(TextTest, AFittedNodeFollowsItsTextAndTheDefaultFont) {
  text->format = {.fit = TextFit::Both, .padding = {10, 5, 10, 5}};
  text->SetText("Level 27");
  const Vec2 latin = node->Size();
  EXPECT_EQ(latin, text->PreferredSize());

  Fonts::SetDefault(Assets::Addresses(AssetKind::Font).at(3));
  // The fitted node takes up the new default font within a frame, without a call on the label.
  RunFrames();
  EXPECT_GT(node->Size().x, latin.x);
  text->SetText("");
  // Without text only the padding is left: 10 + 10 by 5 + 5.
  EXPECT_EQ(node->Size(), Vec2(20, 10));
}

TEST_F(TextTest, ItIsLaidOutOnlyWhenSomethingChanges) {
  Set("Still", {300, 100});
  // The same text again, a new colour and a new position must not cause a layout, so the count
  // stays at 1. The new size and the new alignment then add one each, which makes 3.
  text->SetText("Still");
  text->color = Rgb(0xff0000);
  node->anchoredPosition.x = 40;
  DrawQuads();
  EXPECT_EQ(layouts, 1);
  node->SetSize({200, 100});
  DrawQuads();
  text->format.align = TextAlign::Left;
  DrawQuads();
  EXPECT_EQ(layouts, 3);
  // The node is 200 wide and centred on its origin, so its left edge lies at -100.
  EXPECT_FLOAT_EQ(text->TextBounds().min.x, -100);
}

TEST_F(TextTest, FillsComeAfterAllOutlinesAndOnlyForVisibleCharacters) {
  text->SetPreset("Btn_Green");
  Set("ab cd");
  text->maxVisibleCharacters = 4;
  // The four visible characters include the space, which has no quad. That leaves a, b and c,
  // drawn in three layers each.
  ASSERT_EQ(DrawQuads(), 3u * 3);
  // Quads 0 to 5 are the layers beneath and 6 to 8 the fills. Drawn letter by letter, the outline
  // of one letter could cover the fill of the one before.
  for (int quad = 0; quad < 9; ++quad) EXPECT_EQ(list.Vertices()[quad * 4].color[0] == 255, quad >= 6);
  text->maxVisibleCharacters = 0;
  EXPECT_EQ(DrawQuads(), 0u);
}

TEST_F(TextTest, EveryFontLooksCentredInItsBox) {
  text->format.fontSize = 100;
  for (const std::string& font : Assets::Addresses(AssetKind::Font)) {
    text->SetFont(font);
    for (std::string_view sample : {"H", "国", "한"}) {
      Set(sample, {200, 200});
      const Rect ink = Ink();
      // Needed beside the check of the centre: with no ink at all, the inverted rect would be
      // centred on 0 as well.
      EXPECT_GT(ink.Size().y, 50) << font << sample;
      EXPECT_NEAR(ink.Center().y, 0, 5) << font << sample;
    }
  }
}

TEST_F(TextTest, ArabicLettersReadAsLargeAsLatinOnesOfTheSameSize) {
  text->format.fontSize = 100;
  // The tall stroke of each, from the baseline up.
  Set("l", {200, 200});
  // Measured before the font changes, and so in the one the label starts with.
  const float latin = Ink().Size().y;
  text->SetFont("Lalezar-Regular SDF");
  Set("ا", {200, 200});
  EXPECT_NEAR(Ink().Size().y / latin, 1, 0.1f);
}

TEST_F(TextTest, AFontTakesTheLettersOfOtherScriptsFromItsLenders) {
  // The face of Chinese also sets Russian and Vietnamese, whose letters read better in rounded display faces. Digits,
  // signs and Latin punctuation come from the rounded Latin face in every language; what it lacks, as the Chinese
  // comma, and spaces stay with the words.
  constexpr std::string_view kLatin = "BANGOPRO SDF";
  const struct {
    std::string_view font, text, letters;
  } cases[] = {
      {"SOURCEHANSANSCN-HEAVY SDF", "干得好，第27关！", "SOURCEHANSANSCN-HEAVY SDF"},
      {"SOURCEHANSANSCN-HEAVY SDF", "Giỏi lắm 27!", kLatin},
      {"SOURCEHANSANSCN-HEAVY SDF", "Убери 300 плиток", "Nunito-Black SDF"},
      {"SOURCEHANSANSCN-HEAVY SDF", "3/20", kLatin},
      {"DelaGothicOne-Regular SDF", "レベル27 $1,200 12:30", "DelaGothicOne-Regular SDF"},
      {"Mitr-SemiBold SDF", "ด่าน 27 (1ว. 03ชม.)", "Mitr-SemiBold SDF"},
      {"Lalezar-Regular SDF", "المستوى 27: 60%", "Lalezar-Regular SDF"},
      {"BlackHanSans-Regular SDF", "레벨 27", "BlackHanSans-Regular SDF"},
  };
  for (const auto& [font, utf8, letters] : cases) {
    const std::u32string characters = DecodeUtf8(utf8);
    // The infinite box rules out wrapping and shrinking, so only the choice of font is tested.
    const TextBlock block = Typeset(utf8, {}, *Fonts::Find(font), Vec2(std::numeric_limits<float>::infinity()));
    ASSERT_FALSE(block.glyphs.empty());
    for (const PlacedGlyph& glyph : block.glyphs) {
      const char32_t code = characters[glyph.character];
      if (code == ' ') continue;
      // Digits count as signs here. In the first case 2 and 7 must come from the Latin face, while
      // the wide comma and exclamation mark lie outside ASCII and stay with the letters. The range
      // is tested first because isalpha is defined only for values that fit an unsigned char.
      const bool sign = code < 0x80 && !std::isalpha(static_cast<int>(code));
      // Fonts are compared by address, as Find gives the same object for the same name.
      EXPECT_EQ(glyph.font, Fonts::Find(sign ? kLatin : letters)) << utf8 << " at " << glyph.character;
    }
  }
  EXPECT_FALSE(log.Contains("Missing"));
}

TEST_F(TextTest, AFullAtlasLeavesEarlierTextsIntactAndDoesNotGrow) {
  Set("H");
  const Rect before = Ink();
  Text* crowd = Node::Root()->CreateChild("Crowd")->AddComponent<Text>();
  // Taken after "H" was drawn, so that the total already includes the first page.
  const size_t onePage = Texture::TotalBytes();
  for (char32_t character = U'一'; character < U'一' + 3000; ++character) {
    crowd->SetText(EncodeUtf8({&character, 1}));
    crowd->Rebuild();
  }
  // The 3000 characters bring the total to exactly two pages, and the first label, not laid out
  // again since, must still draw as before.
  EXPECT_EQ(Texture::TotalBytes(), onePage * 2);
  EXPECT_EQ(Ink(), before);
  Set("H");
  EXPECT_EQ(Ink(), before);
}

/// A coat drawn over a trimmed quad loses nothing: past the room that `Reach` leaves around a glyph's ink, less a texel
/// that filtering reaches across, its field is low enough to shade no pixel where an em is 12 pixels or more.
TEST_F(TextTest, ACoatShadesNothingPastTheRoomLeftAroundTheInk) {
  constexpr float kPixelsPerEm = 12;
  struct Coat {
    float growth, softness;
  };
  for (const std::string& name : Assets::Addresses(AssetKind::Font)) {
    const Font& font = *Fonts::Find(name);
    for (const char32_t character : {U'M', U'g', U'@', U'国', U'ع'}) {
      hb_codepoint_t id = 0;
      // Characters that the font itself lacks are skipped, and below so are those without a
      // picture in the atlas.
      if (!hb_font_get_nominal_glyph(font.Shaper(), character, &id)) continue;
      const GlyphImage image = Singleton<GlyphAtlas>().Find(font, id);
      if (!image.page) continue;
      const Vec2 pageSize(image.page->Size());
      // Texture coordinates are fractions of the page, so multiplying by its size gives the
      // patch's origin in texels. Rounding removes the float error, which makes the exact
      // comparison work.
      const auto patch = std::ranges::find_if(image.page->Patches(), [&](const Texture::Patch& each) {
        return Vec2(each.origin) == glm::round(image.uv.min * pageSize);
      });
      ASSERT_NE(patch, image.page->Patches().end());
      // One byte for each texel, row by row from the top.
      const std::vector<uint8_t> field = patch->paint();
      // The patch's width in texels over its width in ems.
      const float texelsPerEm = static_cast<float>(patch->size.x) / image.area.Size().x;
      for (const Coat& coat : {Coat{0, 0}, Coat{0.09f, 0}, Coat{0.2f, 0}, Coat{0.09f, 0.1f}, Coat{0.1f, 0.4f}}) {
        const FieldEdge edge = GlyphAtlas::Edge(coat.growth, coat.softness);
        const float room = GlyphAtlas::Reach(coat.growth, coat.softness, kPixelsPerEm) - 1 / texelsPerEm;
        // How much the field changes across one screen pixel. With 48 texels to an em, for
        // example, a pixel of a 12-pixel em would span 4 texels.
        const float perPixel = texelsPerEm / kPixelsPerEm * edge.slope / pageSize.x;
        // The edge fades over a pixel's change or over its softness, whichever is greater. Half of
        // that below the edge's level, no shade is left.
        const float highest = edge.level - 0.5f * std::max(perPixel, edge.softness);
        for (int row = 0; row < patch->size.y; ++row) {
          for (int column = 0; column < patch->size.x; ++column) {
            const Vec2 centre(image.area.min.x + (column + 0.5f) / texelsPerEm,
                              image.area.max.y - (row + 0.5f) / texelsPerEm);
            // How far the texel's centre lies beyond the ink along each axis, negative within it.
            // A centre 0.3 em to the right of the ink and level with it gives 0.3 for x, and the
            // larger axis decides.
            const Vec2 past = glm::max(image.ink.min - centre, centre - image.ink.max);
            if (std::max(past.x, past.y) <= room) continue;
            ASSERT_LE(field[row * patch->size.x + column] / 255.0f, highest)
                << name << " U+" << std::hex << static_cast<uint32_t>(character) << " growth " << coat.growth
                << " softness " << coat.softness;
          }
        }
      }
    }
  }
}

/// Large enough, text is drawn over fewer pixels and looks the same; small, or with its glyphs moved, over whole quads.
TEST_F(TextTest, LargeTextIsDrawnOverItsInkAndSmallOrModifiedTextOverWholeQuads) {
  Node* plain = Node::Root()->CreateChild("Plain");
  Text* trimmed = plain->AddComponent<Text>();
  const auto prepare = [](Text* label, Node* owner) {
    label->SetPreset("Text_Black_Outline_Underlay");
    label->format.fontSize = 60;
    owner->SetSize({190, 90});
    label->SetText("Mög");
    label->Rebuild();
  };
  prepare(trimmed, plain);
  // The fixture's hook only copies the glyphs, but having one is enough to keep whole quads, so
  // this label is the yardstick for the trimmed one.
  prepare(text, node);
  const auto drawn = [&](Text* label, Node* owner, float scale) {
    list.Begin({Vec2(-100), Vec2(100)});
    label->Draw(list, {.toCanvas = Affine{.x = {scale, 0}, .y = {0, scale}}, .rect = owner->LocalRect()});
    list.End();
    return list.Overdraw();
  };
  EXPECT_LT(drawn(trimmed, plain, 1), 0.8 * drawn(text, node, 1));
  // At a tenth of the scale the font size of 60 comes down to 6, where both labels must cover the
  // same area.
  EXPECT_EQ(drawn(trimmed, plain, 0.1f), drawn(text, node, 0.1f));
}

TEST_F(TextTest, ThePresetsLoadAndAnUnknownOneIsReported) {
  EXPECT_GE(TextPreset::Names().size(), 45u);
  EXPECT_THAT(log.errors, testing::IsEmpty());
  text->SetPreset("Btn_Plaid");
  Set("a");
  EXPECT_TRUE(log.Contains("Btn_Plaid"));
  // A single quad for the letter: it is still drawn, as a plain fill without further layers.
  EXPECT_EQ(DrawQuads(), 1u);
}

/// A glyph's outline, in ems, its curves followed closely: a polygon for each contour.
std::vector<std::vector<Vec2>> Outline(const Font& font, hb_codepoint_t glyph) {
  using Contours = std::vector<std::vector<Vec2>>;
  // HarfBuzz takes plain function pointers, which cannot capture, so the contours travel through
  // the data pointer given to hb_font_get_glyph_shape. A move opens a new contour and the other
  // callbacks append to the last one, so a move has to come first.
  hb_draw_funcs_t* funcs = hb_draw_funcs_create();
  hb_draw_funcs_set_move_to_func(
      funcs,
      [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
        static_cast<Contours*>(data)->push_back({{x, y}});
      },
      nullptr, nullptr);
  hb_draw_funcs_set_line_to_func(
      funcs,
      [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
        static_cast<Contours*>(data)->back().push_back({x, y});
      },
      nullptr, nullptr);
  hb_draw_funcs_set_quadratic_to_func(
      funcs,
      [](hb_draw_funcs_t*, void* data, hb_draw_state_t* state, float cx, float cy, float x, float y, void*) {
        // The curve starts at the current point, which is already stored, so the steps run from 1
        // to 32. Interpolating twice gives the point on the curve: from (0, 0) by (1, 2) to (2,
        // 0), t = 0.5 gives (0.5, 1) and (1.5, 1), and between them (1, 1).
        const Vec2 from{state->current_x, state->current_y}, control{cx, cy}, end{x, y};
        for (int step = 1; step <= 32; ++step) {
          const float t = static_cast<float>(step) / 32;
          static_cast<Contours*>(data)->back().push_back(Lerp(Lerp(from, control, t), Lerp(control, end, t), t));
        }
      },
      nullptr, nullptr);
  hb_draw_funcs_set_cubic_to_func(
      funcs,
      [](hb_draw_funcs_t*, void* data, hb_draw_state_t* state, float c1x, float c1y, float c2x, float c2y, float x,
         float y, void*) {
        // As for the quadratic curve, with one more round of interpolation for the second control
        // point.
        const Vec2 from{state->current_x, state->current_y}, one{c1x, c1y}, two{c2x, c2y}, end{x, y};
        for (int step = 1; step <= 32; ++step) {
          const float t = static_cast<float>(step) / 32;
          const Vec2 a = Lerp(from, one, t), b = Lerp(one, two, t), c = Lerp(two, end, t);
          static_cast<Contours*>(data)->back().push_back(Lerp(Lerp(a, b, t), Lerp(b, c, t), t));
        }
      },
      nullptr, nullptr);
  Contours contours;
  hb_font_get_glyph_shape(font.Shaper(), glyph, funcs, &contours);
  hb_draw_funcs_destroy(funcs);
  int scaleX = 0, scaleY = 0;
  hb_font_get_scale(font.Shaper(), &scaleX, &scaleY);
  // The points come in the font's own scale; dividing by it turns them into ems.
  for (std::vector<Vec2>& contour : contours) {
    for (Vec2& point : contour) point /= Vec2(static_cast<float>(scaleX), static_cast<float>(scaleY));
  }
  return contours;
}

/// Whether the point lies inside the contours, by the winding rule that fonts use, so that overlaps count once.
bool Inside(const std::vector<std::vector<Vec2>>& contours, Vec2 point) {
  int winding = 0;
  for (const std::vector<Vec2>& contour : contours) {
    for (size_t index = 0; index < contour.size(); ++index) {
      // The last point joins back to the first, so a contour need not repeat its start.
      const Vec2 from = contour[index], to = contour[(index + 1) % contour.size()];
      // Only edges that cross the point's height count. Taking one end as inclusive counts a
      // corner shared by two edges once, and it skips level edges, which would divide by zero
      // below.
      if ((from.y <= point.y) == (to.y <= point.y)) continue;
      const float x = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
      // Counts crossings to the right of the point, up as 1 and down as -1. For the middle of a
      // counterclockwise square only the right side counts, giving 1. Two overlapping squares give
      // 2, still inside, and a hole drawn the other way round brings the sum back to 0.
      if (x > point.x) winding += to.y > from.y ? 1 : -1;
    }
  }
  return winding != 0;
}

/// The fill's edge, cut from the distance field, lies on the glyph's outline: drawn, a glyph covers the area that its
/// outline encloses, so that no text comes out bolder or lighter than its font.
TEST_F(TextTest, AFillCoversWhatItsOutlineEncloses) {
  constexpr int kSide = 200;
  constexpr float kPixelsPerEm = 120;
  window = Window::Offscreen({kSide, kSide});
  const Font& font = *Fonts::Find(Assets::Addresses(AssetKind::Font).front());
  for (const char32_t character : {U'I', U'O', U'e'}) {
    hb_codepoint_t id = 0;
    ASSERT_TRUE(hb_font_get_nominal_glyph(font.Shaper(), character, &id));
    const GlyphImage image = Singleton<GlyphAtlas>().Find(font, id);
    ASSERT_TRUE(image.page);
    list.Begin({{0, 0}, Vec2(kSide)});
    // The black ground covers the whole picture, so that afterwards only the glyph adds to the sum
    // of the red bytes.
    list.Add(nullptr, std::array<Quad, 1>{MakeQuad({{0, 0}, Vec2(kSide)}, {{0, 0}, {1, 1}})}, {}, Rgb(0x000000));
    // Away from the corner, so that parts of the glyph left of the pen or below the baseline stay
    // in the picture.
    const Vec2 pen(60);
    const Rect area{pen + image.area.min * kPixelsPerEm, pen + image.area.max * kPixelsPerEm};
    list.AddField(*image.page, std::array<Quad, 1>{MakeQuad(area, image.uv)}, {}, kWhite, GlyphAtlas::Edge(0));
    list.End();
    window->Render(list);
    const Bitmap picture = window->ReadPixels();
    double ink = 0;
    // A white pixel adds 1 and one on the edge its fraction, so the sum is the glyph's area in
    // pixels. The order of the rows does not matter to it.
    for (int index = 0; index < kSide * kSide; ++index) ink += picture.bytes[index * 4] / 255.0;
    // What the outline covers of each pixel, sampled at sixteen points.
    const std::vector<std::vector<Vec2>> outline = Outline(font, id);
    double covered = 0;
    const glm::ivec2 low(glm::floor(pen + image.ink.min * kPixelsPerEm)),
        high(glm::ceil(pen + image.ink.max * kPixelsPerEm));
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        for (int sample = 0; sample < 16; ++sample) {
          // The samples lie on a 4 by 4 grid at 0.125, 0.375, 0.625 and 0.875 of the pixel each
          // way. Each one inside the outline adds a sixteenth.
          const Vec2 at = Vec2(x, y) + (Vec2(sample % 4, sample / 4) + 0.5f) / 4.0f;
          covered += Inside(outline, (at - pen) / kPixelsPerEm) / 16.0;
        }
      }
    }
    EXPECT_NEAR(ink / covered, 1, 0.01) << static_cast<char>(character) << ": " << ink << " of " << covered;
  }
}

TEST(DistanceFieldTest, OverlappingAndAbuttingContoursLeaveNoSeam) {
  // Turns each box into four separate segments, so that boxes which overlap or touch also bring in
  // edges that lie inside the joint shape.
  const auto fieldOf = [](std::initializer_list<Rect> boxes) {
    std::vector<Segment> outline;
    for (const Rect& box : boxes) {
      const Quad corners = MakeQuad(box, {});
      for (int side = 0; side < 4; ++side)
        outline.push_back({corners[side].position, corners[(side + 1) % 4].position});
    }
    return DistanceField(outline, {40, 24}, 4, 4);
  };
  const std::vector<uint8_t> whole = fieldOf({{{4, 4}, {36, 20}}});
  // Row 12 is far from the top and bottom, so only the left edge at x = 4 matters. The texel
  // centres 2.5 to 5.5 lie -1.5, -0.5, 0.5 and 1.5 from it, and at 255 / 8 a texel around 127.5
  // these give 80, 112, 143 and 175.
  EXPECT_THAT(std::vector(&whole[12 * 40 + 2], &whole[12 * 40 + 6]), ElementsAre(80, 112, 143, 175));
  // The boxes overlap between 16 and 24, and their sides there must leave no trace in the field.
  EXPECT_EQ(fieldOf({{{4, 4}, {24, 20}}, {{16, 4}, {36, 20}}}), whole);
  // These meet at x = 20, where the two sides coincide but run in opposite directions.
  EXPECT_EQ(fieldOf({{{4, 4}, {20, 20}}, {{20, 4}, {36, 20}}}), whole);
}

TEST(UnicodeTest, CountsCutsAndClassifiesByCharacter) {
  // The four characters take one, two, three and four bytes, so each length of sequence makes the
  // round trip.
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé关😀")), "aé关😀");
  // The two bytes form an overlong sequence, which is not valid UTF-8, and each is replaced on its
  // own.
  EXPECT_EQ(DecodeUtf8("a\xc0\xafz"), U"a\ufffd\ufffdz");
  // The count is in characters, not bytes, and a negative one gives an empty string.
  EXPECT_EQ(FirstCharacters("é关😀", 2), "é关");
  EXPECT_EQ(FirstCharacters("é", -1), "");
  EXPECT_TRUE(IsPunctuation(U'。') && IsMathSymbol(U'+') && IsDecimalDigit(U'٣'));
  // The dollar sign is a currency symbol, and a superscript two is a digit but not a decimal one.
  EXPECT_FALSE(IsPunctuation(U'+') || IsMathSymbol(U'$') || IsDecimalDigit(U'²'));
}

}  // namespace
}  // namespace pellor
