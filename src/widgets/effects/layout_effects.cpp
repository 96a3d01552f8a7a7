/*
 * Drives small timed or visual behaviours from settings bound out of the layout. Two components
 * run endless routines, started on enable; the others work from a tween, a per-frame check or a
 * single assignment. Those that animate scale set it to zero before they start, so each showing
 * begins alike.
 */
#include "widgets/effects/layout_effects.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/layout/binder.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"

namespace pellor {

PELLOR_COMPONENT(ObjectSwitchAnim);
PELLOR_COMPONENT(UIAnimUtil);
PELLOR_COMPONENT(SetDelayTime);
PELLOR_COMPONENT(MeshRendererLayerChanger);
PELLOR_COMPONENT(UguiVisible);
PELLOR_COMPONENT(UIScaleMoveControl);
PELLOR_COMPONENT(SkeletonGraphicControl);

void ObjectSwitchAnim::Bind(Binder& bind) { BIND(switchObjects, switchInterval); }

Routine ObjectSwitchAnim::Cycle() {
  for (size_t index = 0;; index = (index + 1) % switchObjects.size()) {
    const Ref<Node> current = switchObjects[index];
    // Exactly the current object is left active; the others are hidden before it starts to grow.
    for (const Ref<Node>& object : switchObjects) object->SetActive(object == current);
    current->scale = Vec2(0);
    Tween(current).ScaleThrough({{1.1f, 0.2f}, {0.95f, 0.2f}, {1, 0.2f}});
    co_await Seconds(switchInterval);
  }
}

void ObjectSwitchAnim::OnDisable() {
  // A pop cut short would otherwise go on changing the scale of an object that is no longer being
  // cycled.
  for (const Ref<Node>& object : switchObjects) Tween(object).Kill();
}

void UIAnimUtil::Bind(Binder& bind) { BIND(TargetScale, AnimTime); }

void UIAnimUtil::OnEnable() {
  node->scale = Vec2(0);
  Tween(node).ScaleTo(TargetScale, AnimTime).SetEase(Ease::OutBack);
}

void UIAnimUtil::OnDisable() {
  Tween(node).Kill();
  node->scale = Vec2(0);
}

void SetDelayTime::Bind(Binder& layout) {
  layout.Each("delay", [this](Binder& bind) {
    Entry& entry = delayObj.emplace_back();
    BIND(entry.delayTime, entry.delayObject, entry.isLoop);
  });
}

void SetDelayTime::OnEnable() {
  timer = 0;
  for (const Entry& entry : delayObj) entry.delayObject->SetActive(false);
}

void SetDelayTime::Update() {
  timer += Time::Delta();
  for (const Entry& entry : delayObj) {
    // An entry with a delay of zero or less is hidden on enable and not shown from here. The
    // others appear once the timer has passed their delay.
    if (entry.delayTime <= 0 || timer <= entry.delayTime) continue;
    entry.delayObject->SetActive(true);
    // All entries share this timer, so later ones in the same pass already compare with 0. With a
    // loop at 2 seconds, an entry due at 3 is not reached. Looping does not hide anything again.
    if (entry.isLoop) timer = 0;
  }
}

void MeshRendererLayerChanger::Bind(Binder& bind) { bind("layerOrder", sortingOrder); }

void UguiVisible::LateUpdate() { SetVisible(!node->CanvasRect().Intersect(Screen::Canvas()).Empty()); }

void UguiVisible::SetVisible(bool visible) {
  // The old value comes back from the exchange, so listeners hear changes only, and IsVisible
  // already gives the new state when they run.
  if (std::exchange(isVisible, visible) != visible) OnChangeVisibleCallback.Emit(visible);
}

void SkeletonGraphicControl::Bind(Binder& bind) {
  BIND(RandomDelayTime);
  skeleton = node->GetComponent<Skeleton>();
  if (!skeleton || skeleton->CurrentClip().empty())
    bind.Fail("SkeletonGraphicControl needs a skeleton with a clip to play");
}

Routine SkeletonGraphicControl::Replay() {
  // Taken once, before the loop, so each replay uses the clip that was current at the start.
  const std::string clip(skeleton->CurrentClip());
  for (Random random(Random::Shared().Next());;) {
    co_await skeleton->PlayToEnd(clip);
    // The pause follows a play, so the first play starts without one.
    co_await Seconds(random.Range(0.0f, RandomDelayTime));
  }
}

}  // namespace pellor
