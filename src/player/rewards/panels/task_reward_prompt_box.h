#pragma once

#include "framework/localization/glyphon_localize.h"

namespace pellor {

/// Says whether a stage's reward has been taken or is still locked.
class TaskRewardPromptBox final : public Component {
 public:
  void OnInit(bool isGet);
  void OnShow(Vec2 worldPosition);
  void OnHide();
  void OnReset();

 private:
  void Bind(Binder& bind) override;

  Ref<GlyphonLocalize> promptText;
};

}  // namespace pellor
