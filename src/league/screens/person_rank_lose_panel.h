#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"

namespace pellor {

/// Shows the multiplier that giving up a level would cost. It does not touch the streak itself.
class PersonRankLosePanel final : public Component {
 public:
  void SetPanel();
  /// Walks the light down to the first slot. It runs to its end even if the panel is hidden meanwhile.
  void FailPanel(Owner owner, Action onDropped);

 private:
  void Bind(Binder& bind) override;
  Routine StepDown(int slot);

  std::vector<Ref<Picture>> CurrentMultObjects;
  std::vector<Ref<Text>> CurrentMultTexts;
  Ref<GlyphonLocalize> describeText;
  std::string btnGreenMat, btnRedMat;
  /// For the first slot, the middle ones and the last.
  std::vector<Sprite> greenBtnSprites, redBtnSprites;
  Scope drop;
};

}  // namespace pellor
