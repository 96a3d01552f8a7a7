#pragma once

#include "framework/localization/glyphon_localize.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The chooser's block of story backgrounds: one row of them, which unfolds to show every chapter's.
class StoryBGItem final : public Component {
 public:
  void Init(int allStoryCount);

 private:
  void Bind(Binder& bind) override;

  Ref<DelayButton> More_Btn;
  Ref<Node> BGParent_Rect, MoreImage_Tran;
  Ref<GlyphonLocalize> More_Text;
  bool isMore = false;
};

}  // namespace pellor
