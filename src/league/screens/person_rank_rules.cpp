/*
 * Holds a popup open until its last picture has popped in, by a flag that the animation sets and
 * OnClose checks; a subclass adds its parting steps in OnDismissed, just before the form hides.
 */
#include "league/screens/person_rank_rules.h"

#include "engine/scene/input.h"
#include "engine/tween/tween.h"
#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"

namespace pellor {

PELLOR_COMPONENT(PersonRankRules);

namespace {

constexpr float kGuideInterval = 0.2f;

}  // namespace

void RulesOverlay::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(guides);
}

void RulesOverlay::OnShowInit() {
  isAnimFinish = false;
  Motion last;
  for (float delay = 0; const Ref<Node>& guide : guides) {
    guide->scale = Vec2(0);
    last = Tween(guide).ScaleThrough({{1.1f, 0.25f}, {1, 0.25f}}).SetDelay(delay).OwnedBy(opening);
    delay += kGuideInterval;
  }
  // Each picture takes 0.5 s, so the last to start is the last to finish: of three, it starts at
  // 0.4 s and ends at 0.9 s.
  last.OnComplete(opening, [this] { isAnimFinish = true; });
  PopupMenuForm::OnShowInit();
}

void RulesOverlay::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (Input::Instance().TouchEnded()) OnClose();
}

void RulesOverlay::OnClose() {
  // Clearing the flag as it is read makes a second call do nothing, so OnDismissed runs once per
  // showing.
  if (!std::exchange(isAnimFinish, false)) return;
  OnDismissed();
  Hide();
}

void PersonRankRules::OnDismissed() {
  GameManager::Event->Fire(CommonEventType::PersonRankRuleHide);
  SoundExtension::PlayUICloseSound();
}

}  // namespace pellor
