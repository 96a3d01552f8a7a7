#pragma once

#include <hb.h>

#include <string_view>

/// The catalogue's fonts. Each is opened when first needed, and lends the others the characters they lack, in the
/// catalogue's order.
namespace pellor {

class Font;

namespace Fonts {

/// The font of every text that has not been given one; at first the catalogue's first. Texts follow at once.
void SetDefault(std::string_view address);
/// Whether any of the fonts has this character.
bool CanDraw(char32_t character);

/// The default for an empty or unknown address. Null only when no font can be opened.
const Font* Find(std::string_view address);
/// The first that has this character, or null.
const Font* Having(char32_t character);
/// The font that draws this character in place of `font`, or null. A font may lend another its letters of a script, so
/// that a text set in a font made for one script reads in a face that suits each of the others. `script` is that of the
/// words the character stands in: a digit's or a mark's is that of the letters around it. A font lent for "Common"
/// draws the digits, signs and punctuation that it has, whatever the words around them.
const Font* LenderFor(const Font& font, hb_script_t script, char32_t character);

}  // namespace Fonts
}  // namespace pellor
