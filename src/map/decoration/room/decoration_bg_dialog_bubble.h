#pragma once

#include <string_view>

#include "framework/localization/glyphon_localize.h"
#include "map/decoration/room/click_to_play_dialog.h"

namespace pellor {

/// The speech bubble over a character's head. It fits its text, keeps to the screen and goes away by itself.
class DecorationBGDialogBubble final : public Component {
 public:
  void ShowTalk(std::string_view term, const ClickToPlayDialog& speaker);
  void Hide() { node->SetActive(false); }

 private:
  void Bind(Binder& bind) override;
  void FitText();
  Routine PopInAndOut();

  Ref<Node> scaleRoot, bg, edge, triangleEdge;
  Ref<GlyphonLocalize> talkText;
};

}  // namespace pellor
