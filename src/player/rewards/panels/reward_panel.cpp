/*
 * Stages a reward show: the backdrop darkens, the title pops in, the area shows its icons, and
 * then the tip appears unless collection is automatic. Hiding cancels `showing`, so pending steps
 * can't bring parts back. The input block has its own scope, `blocking`, and so outlasts a
 * cancelled show.
 */
#include "player/rewards/panels/reward_panel.h"

#include "engine/layout/binder.h"
#include "player/rewards/reward_manager.h"

namespace pellor {
namespace {

constexpr float kDimAlpha = 0.9f;
constexpr float kStepSeconds = 0.2f;
constexpr float kLongestBlock = 8;

}  // namespace

PELLOR_COMPONENT(RewardPanel);

void RewardPanel::Bind(Binder& bind) {
  BIND(blackBg, titleText, tipText);
  bind.Optional("ClearBg", ClearBg);
  bind.Optional("tipBg", tipBg);
}

void RewardPanel::OnReset() {
  autoGetReward = false;
  showing.Cancel();
}

void RewardPanel::OnShow(RewardArea* rewardArea, Action onShowComplete) {
  Dim();
  // Must follow `Dim`, which would otherwise darken the backdrop again.
  ApplyForceHideBg();
  PopIn(titleText->GetNode());
  rewardArea->OnShow(Guarded(showing, [this, onShowComplete] {
    if (!autoGetReward) {
      // Also kills any tween left on the tip, which could fight the scale set next.
      SetTipActive(true);
      TipPart()->scale = Vec2(0);
      Tween(TipPart()).ScaleTo(1, 0.35f).SetEase(Ease::OutBack);
    }
    Invoke(onShowComplete);
  }));
}

void RewardPanel::OnHide(bool quickHide, Action onHideComplete) {
  showing.Cancel();
  blackBg->OnHide(quickHide ? 0 : kStepSeconds);
  const Action finish = [this, onHideComplete] {
    titleText->GetNode()->SetActive(false);
    SetTipActive(false);
    Invoke(onHideComplete);
  };
  if (quickHide) return finish();
  ShrinkAway(titleText->GetNode());
  // Only the tip carries `finish`; the title shrinks for the same 0.4 s, so keep the two durations
  // equal.
  ShrinkAway(TipPart(), finish);
}

void RewardPanel::SetOnClickEvent(Action onClick) { blackBg->clickButton->onClick.Set(this, std::move(onClick)); }

void RewardPanel::ClearOnClickEvent() { blackBg->clickButton->onClick.Clear(); }

void RewardPanel::SetClearBgActive(bool isActive) {
  if (!ClearBg) return;
  ClearBg->SetActive(isActive);
  // Restarts the count: switched on at 0 s and again at 5 s, the block lifts at 13 s, not 8.
  blocking.Cancel();
  if (isActive) Delay(blocking, kLongestBlock, [this] { ClearBg->SetActive(false); });
}

void RewardPanel::Dim(float fadeTime) {
  // Drops steps of the previous show, so call this before queuing new ones.
  showing.Cancel();
  node->SetAsFirstSibling();
  blackBg->OnShow(fadeTime, true, kDimAlpha);
}

void RewardPanel::ApplyForceHideBg() {
  if (RewardManager::Instance().ClearsDimming()) blackBg->GetNode()->GetGraphic()->color = WithAlpha(kWhite, 0);
}

Motion RewardPanel::PopIn(Node* part) {
  // Stops a `ShrinkAway` still under way, whose ending would hide the part again.
  Tween(part).Kill();
  part->scale = Vec2(0);
  part->SetActive(true);
  return Tween(part).ScaleThrough({{1.1f, kStepSeconds}, {1, kStepSeconds}});
}

void RewardPanel::ShrinkAway(Node* part, Action onGone) {
  Tween(part).Kill();
  Tween(part).ScaleThrough({{1.05f, kStepSeconds}, {0, kStepSeconds}}).OnComplete(this, [part, onGone] {
    part->SetActive(false);
    // Restored once hidden, so the part is at full size if it is next shown without a pop.
    part->scale = Vec2(1);
    Invoke(onGone);
  });
}

void RewardPanel::SetTipActive(bool active) {
  Tween(TipPart()).Kill();
  tipText->GetNode()->SetActive(active);
  if (tipBg) tipBg->SetActive(active);
}

}  // namespace pellor
