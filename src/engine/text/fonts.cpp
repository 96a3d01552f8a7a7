#include "engine/text/fonts.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/text/font.h"

namespace pellor::Fonts {
namespace {

class LazyFont {
 public:
  explicit LazyFont(std::string address) : address(std::move(address)) {}

  const std::string& Address() const { return address; }
  /// Null when the file is unreadable, which is logged once.
  const Font* Get() {
    if (!std::exchange(tried, true)) {
      Log::Catching("Opening a font", [this] { font = std::make_unique<Font>(Assets::FileOf(address).value()); });
    }
    return font.get();
  }

 private:
  std::string address;
  std::unique_ptr<Font> font;
  bool tried = false;
};

struct FontChain {
  FontChain() {
    for (std::string& address : Assets::Addresses(AssetKind::Font)) fonts.emplace_back(std::move(address));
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
  if (const Font* font = chain.Named(address)) chain.preferred = font;
}

bool CanDraw(char32_t character) { return Having(character) != nullptr; }

const Font* Find(std::string_view address) {
  FontChain& chain = Singleton<FontChain>();
  if (const Font* font = address.empty() ? nullptr : chain.Named(address)) return font;
  if (!chain.preferred) chain.preferred = Having(' ');
  return chain.preferred;
}

const Font* Having(char32_t character) {
  for (LazyFont& entry : Singleton<FontChain>().fonts) {
    if (const Font* font = entry.Get(); font && font->Has(character)) return font;
  }
  return nullptr;
}

}  // namespace pellor::Fonts
