/*
 * Swaps the rack's floor between black and a red that throbs between alpha 0.4 and 1.
 */
#include "board/play/rack_warning.h"

#include "engine/layout/binder.h"

namespace pellor {

void RackWarning::Bind(Binder& bind) { BIND(RedBottomBG, BlackBottomBG); }

void RackWarning::ShowRedBottomBG(bool isNearlyFull) {
  // Starting a running throb over would make it jump back to 0.4 at each call.
  if (isNearlyFull && redBGSequece.Active()) return;
  redBGSequece.Kill();
  RedBottomBG->color = WithAlpha(kWhite, 0.4f);
  RedBottomBG->GetNode()->SetActive(isNearlyFull);
  BlackBottomBG->SetEnabled(!isNearlyFull);
  if (isNearlyFull) redBGSequece = Tween(RedBottomBG).FadeTo(1, 1).SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace pellor
