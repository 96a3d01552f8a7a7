/*
 * Lists sounds whose spelling is data: `SoundExtension` plays `EnumName(type)`, so renaming a
 * value asks for another sound, while its position plays no part there.
 */
#pragma once

namespace pellor {

/// The named sounds. A value's name is its sound's address.
enum class SoundType {
  None,
  SFX_UI_close,
  SFX_UI_open,
  SFX_turnback,
  SFX_shopBuySuccess,
  SFX_itemget,
  SFX_GetCoin,
  SFX_DestroyTile,
  SFX_DestroyTile_new,
  SFX_Click,
  SFX_ClickTileNew,
  // Not the same as `SFX_ClickTileNew`: the two spellings ask for two different sounds.
  SFX_ClickTile_new,
  PellorOpen,
  LOSE,
  LOSE2,
  WIN,
  SFX_DecorationAreaFinished,
  SFX_DecorationObjectFinished,
  SFX_UseBG,
  SFX_ShowBGPanel,
  SFX_Comb,
  SFX_AddCoin,
  SFX_SpendCoin,
  SFX_UndoTool,
  SFX_ShuffleTool,
  SFX_MagnetTool,
  SFX_GrappleTool,
  SFX_ClickTile_pop,
  SFX_GetProp,
  SFX_magic_pop_open_02,
  SFX_sweeping_broom,
  SFX_DecorateFinished,
  SFX_NewChapter4,
  HelpBGM,
  SFX_Help_Chapter_Unlock,
  SFX_PlusOneStep,
  FPX_Champion_Stage_1,
  Christmas_Bgm,
};

}  // namespace pellor
