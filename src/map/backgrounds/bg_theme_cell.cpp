/*
 * Fills one theme's block from the table: its look by theme number, its title and level range, and
 * a cell for each row. Each cell gets RefreshEvent to run after a purchase, so the medal appears
 * with the last background bought.
 */
#include "map/backgrounds/bg_theme_cell.h"

#include <algorithm>

#include "engine/layout/binder.h"
#include "map/backgrounds/bg_cell.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(BGThemeCell);

void BGThemeCell::Bind(Binder& bind) {
  BIND(ThemeName_Text, LevelNum_Text, BGParent, Medal_Obj, BG_Image, BGSprites, TextMaterial);
}

void BGThemeCell::Init(int theme) {
  bgList = DTBGID::Get().RowsOfTheme(theme);
  node->name = std::to_string(theme);
  RefreshEvent();

  // With 4 backdrops, themes 1 and 5 both take look 0. Theme 0 gives -1 % 4 = -1, which max lifts
  // to 0; the cast keeps that remainder signed.
  const int look = std::max((theme - 1) % static_cast<int>(BGSprites.size()), 0);
  BG_Image->SetSprite(BGSprites[look]);
  for (const Ref<GlyphonLocalize>& label : {ThemeName_Text, LevelNum_Text})
    label->Target()->SetPreset(TextMaterial.at(look));
  ThemeName_Text->SetTerm("General." + bgList.front()->ThemeName);
  const auto [first, last] = DTBGID::Get().GetLevelInterval(theme);
  LevelNum_Text->GetNode()->SetActive(first > 0);
  LevelNum_Text->SetTerm("BG.Levels {0}-{1}", {std::to_string(first), std::to_string(last)});

  VantorUtility::FillObjectWithFirstChild<BGImageCell>(
      BGParent.Get(), static_cast<int>(bgList.size()),
      [this](int index, BGImageCell& cell) { cell.Init(*bgList[index], [this] { RefreshEvent(); }); });
}

void BGThemeCell::RefreshEvent() { Medal_Obj->SetActive(std::ranges::all_of(bgList, &BGItemData::IsOwned)); }

}  // namespace pellor
