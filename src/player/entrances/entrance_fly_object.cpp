/*
 * Plays an icon's flight as one coroutine in the `flight` scope: the body appears, squashes, jumps
 * to its goal, hides, and then reports through the two actions. A doubled delivery chains two
 * flights. The tag hops first, its reach action swaps the amount for the doubled one, and its
 * completion starts the icon's own flight. Set the actions after any `OnReset` or `OnRelease`,
 * since both clear them.
 */
#include "player/entrances/entrance_fly_object.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(DoubleTagFlyObject);
PELLOR_COMPONENT(NormalEntranceFlyObject);

void EntranceFlyObject::Bind(Binder& bind) { BIND(body); }

// Stops the coroutine as well as the body's tweens, so that a pooled object carries no motion or
// action into its next use.
void EntranceFlyObject::OnReset() {
  flight.Cancel();
  Tween(body).Kill();
  onFlyObjectReach = onAllAnimComplete = nullptr;
}

void EntranceFlyObject::ShowFlyToTargetAnim(Vec2 startPos, Vec2 targetPos, Node* target, float delayTime) {
  Launch(flight, Fly(startPos, targetPos, target, delayTime, {}));
}

void EntranceFlyObject::ShowFlyToTargetAnimAndNarrow(Vec2 startPos, Vec2 targetPos, Node* target, float delayTime) {
  Launch(flight, Fly(startPos, targetPos, target, delayTime, {.narrows = true}));
}

// `target` is held as a `Ref` because it is used only after the jump, and the node may have died
// by then.
Routine EntranceFlyObject::Fly(Vec2 startPos, Vec2 targetPos, Ref<Node> target, float delayTime, Hop hop) {
  body->SetLocalPosition(startPos);
  body->scale = Vec2(1);
  // Only a hidden body fades in. In a doubled delivery the icon is already on show when its own
  // flight begins, and fading it again would make it blink.
  if (!body->ActiveSelf()) {
    body->SetActive(true);
    FadeFlyObject(0, 0);
    FadeFlyObject(1, 0.4f);
  }
  co_await Tween(body).ScaleTo(Vec2(1.07f, 0.93f), 0.13f).SetDelay(delayTime);
  co_await Tween(body).ScaleTo(Vec2(0.93f, 1.07f), 0.1f);
  co_await Tween(body).ScaleTo(1, 0.1f);
  co_await Tween(body).ScaleTo(Vec2(1.1f, 0.9f), 0.15f).SetDelay(0.1f).SetEase(Ease::InQuad);
  // Neither this tween nor the next is awaited, so they play during the jump. The shrink waits 0.1
  // s for the stretch to end and then takes 0.2 s, which fills the default 0.3 s jump.
  Tween(body).ScaleTo(Vec2(0.9f, 1.1f), 0.1f).SetEase(Ease::OutQuad);
  if (hop.narrows) Tween(body).ScaleTo(0.4f, 0.2f).SetDelay(0.1f).SetEase(Ease::OutQuad);
  co_await Tween(body).JumpTo(targetPos, hop.height, 1, hop.seconds).SetEase(Ease::InOutQuad);
  body->SetActive(false);
  ShowFlyObjectReachAnim(target.Get());
}

void EntranceFlyObject::ShowFlyObjectReachAnim(Node* target) {
  if (target) {
    Tween(target).ScaleThrough({{1.1f, 0.1f}, {0.92f, 0.12f}, {1, 0.12f}}).OnComplete(flight, [this] {
      // The action is copied before `OnReset` clears it, and runs last, so that a new flight it
      // starts is not cancelled by the reset.
      const Action complete = onAllAnimComplete;
      OnReset();
      Invoke(complete);
    });
  } else {
    // With no target the order is reversed: completion comes first, at once, and the reach action
    // second. With a target, completion waits for the wobble of 0.1 + 0.12 + 0.12 = 0.34 s.
    InvokeOnce(onAllAnimComplete);
  }
  InvokeOnce(onFlyObjectReach);
}

void DoubleTagFlyObject::Bind(Binder& bind) {
  EntranceFlyObject::Bind(bind);
  BIND(img);
}

void DoubleTagFlyObject::OnInit(float tagScale) {
  scale = tagScale;
  img->scale = Vec2(scale);
  body->SetActive(false);
}

void DoubleTagFlyObject::FlyDoubleTag(Vec2 startPos, Vec2 targetPos, Node* target, float delayTime) {
  // The hop's height follows the tag's scale: at 0.5 it is 55 instead of 110.
  Launch(flight, Fly(startPos, targetPos, target, delayTime, {.height = scale * Hop().height, .seconds = 0.2f}));
}

void NormalEntranceFlyObject::Bind(Binder& bind) {
  EntranceFlyObject::Bind(bind);
  BIND(flyImg, flyText, greenFlyText, doubleTag);
}

void NormalEntranceFlyObject::OnInit(const std::string& assetName, int num) {
  body->SetActive(false);
  // The new picture arrives later, so the old one is removed first, or a reused icon would briefly
  // show its last item.
  flyImg->sprite = {};
  flyImg->SetSpriteAsync(assetName);
  // For 3 the texts are "+3" and, for after the doubling, "+6". For 1 the plain amount stays
  // hidden.
  flyText->SetText("+" + std::to_string(num));
  greenFlyText->SetText("+" + std::to_string(2 * num));
  flyText->GetNode()->SetActive(num > 1);
}

void NormalEntranceFlyObject::OnRelease() {
  greenFlyText->GetNode()->SetActive(false);
  doubleTag->OnRelease();
  doubleTag->OnInit(1);
  EntranceFlyObject::OnRelease();
}

void NormalEntranceFlyObject::FadeFlyObject(float value, float time) {
  if (time > 0) {
    Tween(flyImg).FadeTo(value, time);
  } else {
    // Applied at once, so that the fade `Fly` starts right afterwards begins from this value.
    flyImg->color = WithAlpha(kWhite, value);
  }
}

void NormalEntranceFlyObject::ShowFlyToTargetAnim(Vec2 startPos, Vec2 targetPos, Node* target,
                                                  DoubleTagFlyObject& tag) {
  body->SetLocalPosition(startPos);
  body->scale = Vec2(1);
  body->SetActive(true);
  FadeFlyObject(1, 0);
  tag.onFlyObjectReach = Guarded(flight, [this] {
    flyText->GetNode()->SetActive(false);
    greenFlyText->GetNode()->SetActive(true);
  });
  tag.onAllAnimComplete =
      Guarded(flight, [=, this, target = Ref(target)] { ShowFlyToTargetAnim(startPos, targetPos, target.Get()); });
  // The tag starts 130 units to the right of the amount and lands on it.
  const Vec2 amount = greenFlyText->GetNode()->LocalPosition();
  tag.FlyDoubleTag(amount + Vec2(130, 0), amount, greenFlyText->GetNode());
}

}  // namespace pellor
