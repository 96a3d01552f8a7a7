#include "widgets/labels/name_panel_manager.h"

#include <algorithm>

#include "engine/layout/binder.h"
#include "engine/text/unicode.h"

namespace pellor {

PELLOR_COMPONENT(NamePanelManager);

namespace {

bool SuitsDisplayFont(char32_t character) {
  constexpr std::u32string_view kOthers = U"àâäôéèëêïçùûüÿæœÀÂÄÔÉÈËÊÏÎŸÇÙÛÜβÆŒ \u200B";
  const bool letter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
  return letter || kOthers.find(character) != kOthers.npos || IsPunctuation(character) || IsMathSymbol(character) ||
         IsDecimalDigit(character);
}

}  // namespace

void NamePanelManager::Bind(Binder& bind) { BIND(normalName, tmpName); }

void NamePanelManager::OnInit(std::string_view name) {
  const bool latin = !name.empty() && std::ranges::all_of(DecodeUtf8(name), SuitsDisplayFont);
  for (const Ref<Text>& label : {normalName, tmpName}) {
    // Names come from players, so a "<size=400>" in one is shown as typed rather than taking over the row.
    label->format.markup = false;
    label->SetText(name);
  }
  tmpName->GetNode()->SetActive(latin);
  normalName->GetNode()->SetActive(!latin);
}

}  // namespace pellor
