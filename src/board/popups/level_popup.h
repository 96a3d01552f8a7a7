#pragma once

#include <vector>

#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/popup_menu_form.h"

namespace pellor {

/// A popup over a level, in the colour of that level's difficulty. Its layout starts from `LevelPopupFrame`.
class LevelPopup : public PopupMenuForm {
 protected:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<GlyphonLocalize> Title_Text;

 private:
  Ref<Picture> BgImage, Ribbon;
  std::vector<Sprite> BgSprites, RibbonSprites;
};

}  // namespace pellor
