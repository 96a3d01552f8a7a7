/*
 * Drives the home screen's button to the lucky wheel. SetTimer is the one refresh: it runs on
 * enabling, on ad and turntable events and when its own countdown ends, choosing between countdown
 * and caption and then settling the dot. What starts while the entrance is visible belongs to the
 * shown scope, which OnDisable cancels.
 */
#include "events/wheel/turntable_entrance.h"

#include "engine/core/time.h"
#include "events/wheel/normal_turntable.h"
#include "events/wheel/wheel_state.h"
#include "framework/events/event_component.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"

namespace pellor {

PELLOR_COMPONENT(TurntableEntrance);

void TurntableEntrance::Bind(Binder& bind) { BIND(button, timer, bodyImg, warningSign, caption); }

void TurntableEntrance::OnEnable() {
  EventComponent& events = *GameManager::Event;
  events.Subscribe<TurntableAdsStateChangedEventArgs>(shown, [this](const auto&) { SetTimer(); });
  events.Subscribe<RewardAdLoadCompleteEventArgs>(shown, [this](const auto&) { SetTimer(); });
  events.Subscribe(shown, CommonEventType::RewardAdsShownEvent, [this] { SetTimer(); });
  button->OnInit(shown, [] { GameManager::UI->ShowUIForm<NormalTurntable>(); });
  SetTimer();
}

void TurntableEntrance::OnDisable() { shown.Cancel(); }

void TurntableEntrance::Update() { timer->OnUpdate(Time::Delta(), Time::kFixedDelta); }

void TurntableEntrance::StartRotate() {
  // A second call while the wheel is already turning must not start a rival loop.
  if (sequence.Active()) return;
  bodyImg->rotation = 0;
  Tween tween(bodyImg);
  // A round is two seconds of rest and three of turning. Since 1080 degrees is three whole turns,
  // the wheel ends looking as it began and the loop restarts without a jump.
  sequence = tween.Sequence()
                 .AppendInterval(2)
                 .Append(tween.RotateTo(-1080, 3).SetEase(Ease::OutCubic))
                 .SetLoops(kForever)
                 .OwnedBy(shown);
}

void TurntableEntrance::SetTimer() {
  // Drops the previous countdown first, as this can run while one is still going.
  timer->OnReset();
  const DateTime ready = GameManager::PlayerData->TurntableNextAdsSpinReadyTime();
  const bool coolingDown = HasAdSpinsLeft() && DateTime::Now() < ready;
  timer->GetNode()->SetActive(coolingDown);
  caption->SetActive(!coolingDown);
  if (coolingDown) {
    timer->StartCountdown(ready);
    timer->CountdownOver.Add(shown, [this] { SetTimer(); });
  }
  SetWarningSign(HasAdSpinsLeft() && !coolingDown && GameManager::Ads->CheckRewardedAdIsLoaded());
}

void TurntableEntrance::SetWarningSign(bool adSpinReady) {
  // The day's free spin keeps the dot on even when no ad spin is ready.
  if (!adSpinReady && !GameManager::PlayerData->IsFirstFreeTurnByDaliy()) {
    // A dot still waiting to appear must go too, or it would show after its reason has passed.
    dotDelay.Kill();
    warningSign->SetActive(false);
  } else if (!warningSign->ActiveSelf() && !dotDelay.Active()) {
    dotDelay = Tween(shown).Interval(Random::Shared().Range(0.5f, 1.0f)).OnComplete(this, [this] {
      warningSign->SetActive(true);
    });
  }
}

}  // namespace pellor
