#pragma once

#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "framework/localization/glyphon_localize.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The home screen's way into decorating: the chapter's progress, or once that is complete the way to the next story.
class HelpButton : public Component {
 public:
  void OnInit(const Owner& opening);
  /// Points the button out to a player who has never decorated.
  void ShowFirstGuide();

 private:
  void Bind(Binder& bind) override;
  void Refresh();
  static void OpenNewStory();

  Ref<DelayButton> Help_Btn, NewStory_Btn;
  Ref<Slider> HelpBtnProgress_Slider;
  Ref<Text> HelpBtnProgress_Text, redPointNumText;
  Ref<Node> redPointRoot, effectOnNewStoryBtn;
  Ref<GlyphonLocalize> NewStory_Btn_Localize;
  Ref<Picture> ImageOnHelpBtn;
  bool hasShownGuide = false;
};

}  // namespace pellor
