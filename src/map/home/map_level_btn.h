#pragma once

#include <vector>

#include "framework/localization/glyphon_localize.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The play button, in the colour of its level's difficulty. After a win it shows the old level until it is animated.
class MapLevelBtn : public Component {
 public:
  void SetLevelText();
  void PlayLevelAnim(Owner owner, Action finishAction);
  void PlayLevelBtnEffect();
  void SetLevelBtnEvent(Owner owner, Action action) { Level_Btn->OnInit(std::move(owner), std::move(action)); }

 private:
  void Bind(Binder& bind) override;

  /// By difficulty.
  std::vector<Ref<Node>> Hard_Objs;
  std::vector<Ref<GlyphonLocalize>> Level_Glyphons;
  Ref<Node> UILevel_Effect, BodyObj;
  Ref<DelayButton> Level_Btn;
};

}  // namespace pellor
