/*
 * Turns a UTF-8 string into glyph clusters, before any line is broken. Each character gets a key
 * of font, size, script and direction level, and every stretch of equal keys goes to HarfBuzz as
 * one run. The styled characters, the code points for HarfBuzz and the offsets into ICU's UTF-16
 * share one index per character, which clusters also carry. Order matters: keys are complete
 * before shaping, and clusters exist before line breaks are marked on them. The line break rules
 * are shared by all texts, and a version number tells when they changed.
 */
#include "engine/text/shaping.h"

#include <fmt/format.h>
#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/text/font.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace pellor {
namespace {

/// A stretch of characters that agree on all this is shaped as one.
struct RunKey {
  const Font* font = nullptr;
  float size = 0;
  hb_script_t script = HB_SCRIPT_COMMON;
  uint8_t level = 0;

  // Colour is no part of the key, so a colour tag inside a word does not split its run, and the
  // letters still join and kern.
  bool operator==(const RunKey&) const = default;
};

/// Making a breaker reads its rules, so each is kept.
struct LineBreakers {
  /// Null when ICU has no such rules, which is logged once.
  UBreakIterator* Current() {
    auto [entry, isNew] = breakers.try_emplace(locale);
    if (isNew) {
      UErrorCode status = U_ZERO_ERROR;
      entry->second.adoptInstead(ubrk_open(UBRK_LINE, locale.c_str(), nullptr, 0, &status));
      if (U_FAILURE(status)) {
        Log::Error("Lines cannot be broken by the rules of '{0}': {1}", locale, u_errorName(status));
        // The null entry stays in the map, so later calls for this locale neither open it nor log
        // again.
        entry->second.adoptInstead(nullptr);
      }
    }
    return entry->second.getAlias();
  }

  std::string locale;
  int version = 0;
  std::map<std::string, icu::LocalUBreakIteratorPointer, std::less<>> breakers;
};

hb_script_t ScriptOf(char32_t code) { return hb_unicode_script(hb_unicode_funcs_get_default(), code); }
bool IsMark(char32_t code) { return U_GET_GC_MASK(code) & U_GC_M_MASK; }
// Joiners and variation selectors, for example, which act on their neighbours.
bool IsIgnorable(char32_t code) { return u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT); }
/// Arabic letters order as any right-to-left letter does, so that the European digits after them stay European
/// numbers: "1-35" and "60%" then keep their separators and read left to right, as they are written.
UCharDirection U_CALLCONV DirectionForOrder(const void*, UChar32 code) {
  const UCharDirection direction = u_charDirection(code);
  return direction == U_RIGHT_TO_LEFT_ARABIC ? U_RIGHT_TO_LEFT : direction;
}

// Arabic-Indic digits alone do not count, since ICU classes them as numbers.
bool IsRightToLeft(const StyledCharacter& character) {
  const UCharDirection direction = u_charDirection(character.code);
  return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

class Shaper {
 public:
  Shaper(std::string_view utf8, const TextFormat& format)
      : format(format), characters(CharactersOf(utf8, format)), keys(characters.size()) {
    for (const StyledCharacter& character : characters) {
      // HarfBuzz gets a space for a line end, so no font is searched for a glyph of it.
      const char32_t code = character.code == '\n' ? ' ' : character.code;
      codes.push_back(code);
      offsets.push_back(static_cast<int>(utf16.size()));
      if (U_IS_BMP(code)) {
        // ICU gets the real '\n', unlike `codes`, because it ends a paragraph for ordering and
        // forces a line boundary.
        utf16 += static_cast<char16_t>(character.code);
      } else {
        // U+1F600, for instance, becomes D83D DE00, so the next offset is 2 higher while the
        // character index grows by 1. This is why ICU must be asked by offset.
        utf16 += {U16_LEAD(code), U16_TRAIL(code)};
      }
    }
    text.characterCount = static_cast<int>(characters.size());
  }

  // Can be called only on a temporary, since it moves the result out. Fonts come first because
  // `ChooseFonts` writes whole keys, with level 0, and would wipe levels resolved earlier.
  ShapedText Run(const Font& font) && {
    ChooseFonts(font);
    // Numbers and untranslated words keep their order, even where paragraphs run right to left.
    if (std::ranges::any_of(characters, IsRightToLeft)) ResolveDirections();
    // The runs cover the text in order without gaps, which keeps the clusters in logical order
    // across runs.
    for (int first = 0, end = 0; first < text.characterCount; first = end) {
      while (end < text.characterCount && keys[end] == keys[first]) ++end;
      ShapeRun(first, end);
    }
    if (format.wrap) FindLineBreaks();
    return std::move(text);
  }

 private:
  // Carries the previous key along, so that a character which clings keeps the font of the one
  // before it. A mark shaped in another font than its letter could not be placed on it. If the
  // letter's font lacks the mark, the mark is looked up by itself.
  void ChooseFonts(const Font& preferred) {
    const std::vector<hb_script_t> scripts = ScriptsOfWords();
    RunKey previous{&preferred};
    for (size_t index = 0; index < codes.size(); ++index) {
      const char32_t code = codes[index];
      previous.script = scripts[index];
      const bool clings = IsIgnorable(code) || (IsMark(code) && previous.font->Has(code));
      if (!clings) previous.font = FontFor(code, previous.script, preferred);
      previous.size = characters[index].size;
      keys[index] = previous;
    }
  }

  /// A digit, a mark or a sign belongs to the letters before it, or at the start to those after it.
  std::vector<hb_script_t> ScriptsOfWords() const {
    // In "3 cats" the digit and the first space have no script of their own and take Latin from
    // the "c". A text of digits and signs alone stays common throughout.
    std::vector<hb_script_t> scripts;
    hb_script_t last = HB_SCRIPT_COMMON;
    for (const char32_t code : codes) {
      const hb_script_t own = ScriptOf(code);
      if (own != HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED) last = own;
      scripts.push_back(last);
    }
    const auto first = std::ranges::find_if(scripts, [](hb_script_t script) { return script != HB_SCRIPT_COMMON; });
    if (first != scripts.end()) std::fill(scripts.begin(), first, *first);
    return scripts;
  }

  // Tries a lender for the script before the preferred font, even if that has the character. White
  // space never goes on to the fallback or the log, as it needs no ink.
  static const Font* FontFor(char32_t code, hb_script_t script, const Font& preferred) {
    if (const Font* lender = Fonts::LenderFor(preferred, script, code)) return lender;
    if (preferred.Has(code) || u_isUWhiteSpace(code)) return &preferred;
    if (const Font* fallback = Fonts::Having(code)) return fallback;
    Log::Missing("glyph", fmt::format("U+{:04X}", static_cast<uint32_t>(code)));
    return &preferred;
  }

  // Needs `utf16` and `offsets` complete. In a left-to-right paragraph Latin gets level 0, Hebrew
  // 1 and digits after the Hebrew 2, so each becomes a run of its own.
  void ResolveDirections() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setClassCallback(bidi.getAlias(), DirectionForOrder, nullptr, nullptr, nullptr, &status);
    ubidi_setPara(bidi.getAlias(), utf16.data(), static_cast<int>(utf16.size()),
                  format.rightToLeft ? UBiDiLevel{UBIDI_RTL} : UBiDiLevel{UBIDI_DEFAULT_LTR}, nullptr, &status);
    // ICU calls do nothing once the status holds a failure, so one check covers both. All levels
    // then stay 0, left to right.
    if (U_FAILURE(status)) return;
    text.rightToLeft = ubidi_getParaLevel(bidi.getAlias()) % 2;
    for (size_t index = 0; index < keys.size(); ++index) {
      keys[index].level = ubidi_getLevelAt(bidi.getAlias(), offsets[index]);
    }
  }

  void ShapeRun(int first, int end) {
    const RunKey& key = keys[first];
    const bool backwards = key.level % 2;
    // Clearing also forgets direction and script, so both are set again for every run.
    hb_buffer_clear_contents(buffer.get());
    // The whole text is passed with the run's range, so letters at its edges can join by their
    // context. Cluster numbers then count from the start of the text and index `characters`
    // directly.
    hb_buffer_add_codepoints(buffer.get(), codes.data(), text.characterCount, first, end - first);
    hb_buffer_set_direction(buffer.get(), backwards ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), key.script);
    hb_shape(key.font->Shaper(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float unit = key.font->ToEms(key.size);
    const size_t firstCluster = text.clusters.size();
    for (unsigned index = 0; index < count; ++index) {
      if (index == 0 || glyphs[index].cluster != glyphs[index - 1].cluster) StartCluster(glyphs[index].cluster);
      Cluster& cluster = text.clusters.back();
      const Vec2 nudge = Vec2(places[index].x_offset, places[index].y_offset) * unit;
      // The advance already starts with the spacing, so taking that off gives the pen's place in
      // the cluster. With spacing 2 and a first glyph 10 wide, the advance is 12 and the second
      // glyph starts at 10.
      text.glyphs.push_back({glyphs[index].codepoint, nudge + Vec2(cluster.advance - cluster.spacing, 0)});
      cluster.advance += places[index].x_advance * unit;
      ++cluster.glyphCount;
    }
    // HarfBuzz returns a right-to-left run from left to right, last character first. Only the
    // clusters are turned to logical order; the glyphs stay put, so each `firstGlyph` remains
    // right.
    if (backwards) std::reverse(text.clusters.begin() + firstCluster, text.clusters.end());
  }

  // Must run before the cluster's first glyph is added, since it notes the current glyph count as
  // `firstGlyph`.
  void StartCluster(int index) {
    const RunKey& key = keys[index];
    const char32_t code = characters[index].code;
    // Space between joined letters would tear them apart.
    const float spacing = key.script == HB_SCRIPT_ARABIC ? 0 : format.characterSpacing;
    // The line end is tested first, as it is white space too. A no-break space is not white space
    // to `u_isWhitespace`, so it counts as ink.
    text.clusters.push_back({.kind = code == '\n'           ? Cluster::Kind::LineEnd
                                     : u_isWhitespace(code) ? Cluster::Kind::Space
                                                            : Cluster::Kind::Ink,
                             .character = index,
                             .firstGlyph = static_cast<int>(text.glyphs.size()),
                             .font = key.font,
                             .size = key.size,
                             .color = characters[index].color,
                             .advance = spacing,
                             .spacing = spacing,
                             .level = key.level,
                             .tall = key.script == HB_SCRIPT_THAI || key.script == HB_SCRIPT_ARABIC});
  }

  void FindLineBreaks() {
    UBreakIterator* breaker = Singleton<LineBreakers>().Current();
    if (!breaker) return;
    UErrorCode status = U_ZERO_ERROR;
    // The breaker is shared between texts, so it must be given this one before any boundary is
    // asked for.
    ubrk_setText(breaker, utf16.data(), static_cast<int>(utf16.size()), &status);
    const Cluster* termStart = nullptr;
    for (Cluster& cluster : text.clusters) {
      const int index = cluster.character;
      // The rules allow a break between any two Korean syllables, but it reads better at spaces.
      const bool inKoreanWord = index > 0 && ScriptOf(codes[index]) == HB_SCRIPT_HANGUL && codes[index - 1] != ' ';
      // The Japanese phrase rules now and then part a word's kanji from the kana that end it, as in "抜|こう", or the
      // polite prefix from its word, as in "お|ばあちゃん".
      const bool inJapaneseWord = index > 0 && ScriptOf(codes[index]) == HB_SCRIPT_HIRAGANA &&
                                  (ScriptOf(codes[index - 1]) == HB_SCRIPT_HAN || codes[index - 1] == U'お');
      cluster.mayStartLine = !inKoreanWord && !inJapaneseWord && ubrk_isBoundary(breaker, offsets[index]);
      // A term runs from its first coloured ink to the last character of that colour.
      if (!cluster.color || (termStart && termStart->color != cluster.color)) termStart = nullptr;
      // Set before the start is noted, so the first ink of a term is not inside it and a line may
      // break just before it. In a coloured "Fire Ball", all but the "F" are in the term.
      cluster.inTerm = termStart != nullptr;
      if (!termStart && cluster.color && cluster.kind == Cluster::Kind::Ink) termStart = &cluster;
    }
  }

  const TextFormat& format;
  const std::vector<StyledCharacter> characters;
  std::vector<RunKey> keys;
  /// The characters as HarfBuzz takes them, and as ICU does, with where each starts there.
  std::vector<hb_codepoint_t> codes;
  std::u16string utf16;
  std::vector<int> offsets;
  std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer{hb_buffer_create(), hb_buffer_destroy};
  ShapedText text;
};

}  // namespace

std::vector<StyledCharacter> CharactersOf(std::string_view utf8, const TextFormat& format) {
  std::vector<StyledCharacter> characters = ReadMarkup(utf8, format.fontSize, format.markup);
  // Makes "\r\n" a single line end. Removal must come before anything counts characters, since
  // indexes refer to what is left.
  std::erase_if(characters, [](const StyledCharacter& character) { return character.code == '\r'; });
  for (StyledCharacter& character : characters) {
    // A tab, for one, becomes a space. The replacement is one for one, so indexes hold.
    if (character.code != '\n' && u_charType(character.code) == U_CONTROL_CHAR) character.code = ' ';
  }
  return characters;
}

ShapedText Shape(std::string_view utf8, const TextFormat& format, const Font& font) {
  return Shaper(utf8, format).Run(font);
}

void SetLineBreakRules(std::string_view locale) {
  LineBreakers& breakers = Singleton<LineBreakers>();
  // Setting the same rules again leaves the version alone, so no text is laid out anew for
  // nothing.
  if (breakers.locale == locale) return;
  breakers.locale = locale;
  ++breakers.version;
}

int LineBreakRulesVersion() { return Singleton<LineBreakers>().version; }

}  // namespace pellor
