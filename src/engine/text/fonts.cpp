/*
 * Keeps one chain of the catalogue's fonts and picks from it by address, by character or by
 * lending. The chain is built at first use, with each borrower linked to its lenders, but a file
 * is opened only when LazyFont::Get is first called. Lookups go in catalogue order and pass over
 * fonts that would not open.
 */
#include "engine/text/fonts.h"

#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/text/font.h"

namespace pellor::Fonts {
namespace {

class LazyFont;

// The lender points into FontChain::fonts, so that vector must not grow or be reordered once the
// links are made.
struct Lending {
  hb_script_t script;
  LazyFont* lender;
};

class LazyFont {
 public:
  explicit LazyFont(std::string address) : address(std::move(address)) {}

  const std::string& Address() const { return address; }
  /// Without opening it.
  const Font* IfOpen() const { return font.get(); }
  /// Null when the file is unreadable, which is logged once.
  const Font* Get() {
    // Marked before the attempt, so a font that failed is not tried again and stays null.
    if (!std::exchange(tried, true)) {
      Log::Catching("Opening a font", [this] {
        font = std::make_unique<Font>(Assets::FileOf(address).value(), Assets::ScaleOf(address));
      });
    }
    return font.get();
  }

  /// Consulted before the font itself.
  std::vector<Lending> lenders;

 private:
  std::string address;
  std::unique_ptr<Font> font;
  bool tried = false;
};

struct FontChain {
  FontChain() {
    for (std::string& address : Assets::Addresses(AssetKind::Font)) fonts.emplace_back(std::move(address));
    // A second pass, since links may lead to fonts later in the list and adding fonts could move
    // those already linked.
    for (LazyFont& borrower : fonts) {
      for (const auto& [name, address] : Assets::LendersOf(borrower.Address())) {
        const int script = u_getPropertyValueEnum(UCHAR_SCRIPT, name.c_str());
        const auto lender = std::ranges::find(fonts, address, &LazyFont::Address);
        if (script == UCHAR_INVALID_CODE || lender == fonts.end()) {
          Log::Error("The font {0} borrows {1} from {2}, which cannot be", borrower.Address(), name, address);
          continue;
        }
        // ICU and HarfBuzz number scripts differently, so the four-letter name carries the script
        // across: Arabic goes over as "Arab".
        const char* tag = uscript_getShortName(static_cast<UScriptCode>(script));
        borrower.lenders.push_back({hb_script_from_string(tag, -1), &*lender});
      }
    }
  }

  const Font* Named(std::string_view address) {
    const auto match = std::ranges::find(fonts, address, &LazyFont::Address);
    if (match != fonts.end()) return match->Get();
    Log::Missing("font", address);
    return nullptr;
  }

  std::vector<LazyFont> fonts;
  const Font* preferred = nullptr;
};

}  // namespace

void SetDefault(std::string_view address) {
  FontChain& chain = Singleton<FontChain>();
  // A font that is unknown or cannot be opened leaves the earlier default in place.
  if (const Font* font = chain.Named(address)) chain.preferred = font;
}

bool CanDraw(char32_t character) { return Having(character) != nullptr; }

const Font* Find(std::string_view address) {
  FontChain& chain = Singleton<FontChain>();
  if (const Font* font = address.empty() ? nullptr : chain.Named(address)) return font;
  // Without a default, the first font that has a space is taken and kept until SetDefault names
  // another.
  if (!chain.preferred) chain.preferred = Having(' ');
  return chain.preferred;
}

const Font* Having(char32_t character) {
  // Fonts are opened one by one until one has the character, so a character that none has opens
  // them all.
  for (LazyFont& entry : Singleton<FontChain>().fonts) {
    if (const Font* font = entry.Get(); font && font->Has(character)) return font;
  }
  return nullptr;
}

const Font* LenderFor(const Font& font, hb_script_t script, char32_t character) {
  const auto lent = [&](const LazyFont& borrower, hb_script_t wanted) -> const Font* {
    for (const Lending& lending : borrower.lenders) {
      // A lender is opened only once its script matches. One that lacks the character gives way to
      // the next for the same script.
      const Font* lender = lending.script == wanted ? lending.lender->Get() : nullptr;
      if (lender && lender->Has(character)) return lender;
    }
    return nullptr;
  };
  for (const LazyFont& borrower : Singleton<FontChain>().fonts) {
    // Matched by the opened object's identity, which avoids opening other fonts just to compare
    // them.
    if (borrower.IfOpen() != &font) continue;
    // Digits and signs lent for all scripts come before those of the words they stand in; spaces keep to the words.
    const bool common = hb_unicode_script(hb_unicode_funcs_get_default(), character) == HB_SCRIPT_COMMON;
    // For a "5" among Hebrew words, fonts lent for Common are asked first, then those lent for
    // Hebrew. A space goes straight to the Hebrew ones.
    const Font* forAll = common && !u_isUWhiteSpace(character) ? lent(borrower, HB_SCRIPT_COMMON) : nullptr;
    return forAll ? forAll : lent(borrower, script);
  }
  return nullptr;
}

}  // namespace pellor::Fonts
