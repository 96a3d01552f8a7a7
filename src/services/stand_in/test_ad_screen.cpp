/*
 * Runs a test ad's countdown and reports how it was closed. Play wires the close button before it
 * starts the routine, so the button answers from the first frame. The tick node is the shared
 * state: CountDown activates it at the end, and the close handler reads it as the result.
 */
#include "services/stand_in/test_ad_screen.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/layout/binder.h"
#include "engine/tween/tween.h"

namespace pellor {

PELLOR_COMPONENT(TestAdScreen);

void TestAdScreen::Bind(Binder& bind) { BIND(CloseAd_Btn, status, count, progress, tick); }

void TestAdScreen::Play(const TestAd& ad, float seconds, std::function<void(bool)> close) {
  CloseAd_Btn->OnInit(this, [this, close = std::move(close)] { close(tick->ActiveSelf()); });
  StartRoutine(CountDown(seconds, ad.format == AdFormat::Rewarded));
}

Routine TestAdScreen::CountDown(float seconds, bool rewarded) {
  status->SetTerm(rewarded ? "StandIn.Watch for a reward" : "StandIn.A short break");
  // Unscaled time keeps the count going while game time is stopped. With 5 seconds and 4.2 left,
  // the text reads 5 and the bar 0.16. A length of 0 or less skips the loop, and with it the
  // division.
  for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) {
    count->SetText(fmt::format("{:.0f}", std::ceil(left)));
    progress->SetValue(1 - left / seconds);
    co_await NextFrame();
  }
  status->SetTerm(rewarded ? "StandIn.Reward earned" : "StandIn.Close to play on");
  progress->SetValue(1);
  count->GetNode()->SetActive(false);
  tick->SetActive(true);
  Tween(CloseAd_Btn).ScaleTo(1.15f, 0.4f).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo).SetUnscaled();
}

}  // namespace pellor
