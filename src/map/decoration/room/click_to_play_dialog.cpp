/*
 * Binds a speaker's layout fields; the room's background panel attaches the tap.
 */
#include "map/decoration/room/click_to_play_dialog.h"

namespace pellor {

PELLOR_COMPONENT(ClickToPlayDialog);

void ClickToPlayDialog::Bind(Binder& bind) {
  BIND(characterIndex, dialogBubblePosRef, clickArea, dialogFaceLeft, useTriangleEdge);
}

}  // namespace pellor
