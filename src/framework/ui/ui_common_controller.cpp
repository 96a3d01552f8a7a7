/*
 * Binds every list as optional, so that one row layout may carry pictures and texts and another
 * only buttons.
 */
#include "framework/ui/ui_common_controller.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(UICommonController);

void UICommonController::Bind(Binder& bind) {
  bind.Optional("Images", Images);
  bind.Optional("Texts", Texts);
  bind.Optional("GlyphonUGUIs", GlyphonUGUIs);
  bind.Optional("Btns", Btns);
  bind.Optional("Toggle", Toggle);
  bind.Optional("GlyphonLocalizes", GlyphonLocalizes);
}

}  // namespace pellor
