#pragma once

#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The button that lies on the rack's eighth place until the player buys that.
class ExtraSlotButton final : public Component {
 public:
  /// Puts it back on its place, in the colours of this level file.
  void Init(int levelNum, Owner owner, Action onClick);
  /// Shows how many the player owns, or else the price.
  void ShowAddOneStep();
  void ShowFreeMark();
  /// Swells and pops, with its effect under `effectParent`.
  void Vanish(Owner owner, Node* effectParent);
  DelayButton* GetButton() const { return button.Get(); }

 private:
  void Bind(Binder& bind) override;
  Routine Pop(Owner owner, Ref<Node> effectParent);

  Ref<DelayButton> button;
  Ref<Node> BuyAddOneObj, AddOneStepObj, AddOneImageRect, AddOneStep_RedPoint, AddOneStep_Free;
  Ref<Text> BuyAddOneText, AddOneStep_Text;
  Ref<Picture> AddOneStepImage;
  Ref<GlyphonLocalize> AddOneStepText;
};

}  // namespace pellor
