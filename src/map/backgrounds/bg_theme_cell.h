#pragma once

#include <string>
#include <vector>

#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "map/backgrounds/background_table.h"

namespace pellor {

/// The chooser's block for one theme: its title, its backgrounds, and a medal once all of them are owned.
class BGThemeCell final : public Component {
 public:
  void Init(int theme);

 private:
  void Bind(Binder& bind) override;
  void RefreshEvent();

  Ref<GlyphonLocalize> ThemeName_Text, LevelNum_Text;
  Ref<Node> BGParent, Medal_Obj;
  Ref<Picture> BG_Image;
  /// Backdrops, and the text preset that goes with each. The themes take them in turn.
  std::vector<std::string> BGSprites, TextMaterial;
  std::vector<const BGItemData*> bgList;
};

}  // namespace pellor
