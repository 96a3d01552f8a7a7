#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/localization/language.h"

/// Putting values into a translation. One with plural forms reads "{[n]} coins[i2p_One]a coin": the default first, then
/// a section for each form that differs.
namespace pellor {

/// "Zero", "One", "Two", "Few", "Many" or "Plural".
std::string_view PluralForm(Language language, int count);

/// That form's section, with its named placeholders numbered in the order they first appear.
std::string CutToPluralForm(std::string_view translation, std::string_view form);

/// Fills in `{0}`, `{1}` and so on; a doubled brace is a brace. Throws for a placeholder that is not a given number.
std::string FormatPositional(std::string_view text, std::span<const std::string> arguments);

/// Arabic without its short-vowel marks, from fathatan to sukun: labels show the plain letters.
std::string DropTashkeel(std::string_view text);

}  // namespace pellor
