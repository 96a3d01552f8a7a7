/*
 * Swaps the art of one slot between its states, either at once or with an animation chosen by
 * `upgradeEffect`. For a change, the new part is woken under each parent, the old one is sent off
 * to be destroyed, and a routine waits for the animation before running `afterAnimPlay`. The steps
 * of the arrival belong to `changing`, so cancelling that scope and resetting the parts ends a
 * change at any moment. `parts` and `animParents` share their indexes.
 */
#include "map/decoration/room/decoration_object.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/particles.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "framework/resources/object_pool_component.h"
#include "framework/sound/auto_play_sound.h"
#include "framework/sound/sound_extension.h"
#include "map/decoration/decorating/decoration_operation_panel.h"
#include "map/decoration/room/cheer.h"
#include "services/core/system_info_manager.h"
#include "widgets/helpers/animation_extension.h"

namespace pellor {
namespace {

using enum DecorationObjectUpgradeEffectType;

constexpr const char* kEffectPool = "TileItemDestroyEffectPool";
constexpr float kEffectSeconds = 1;
constexpr float kPuffSeconds = 0.3f;
constexpr float kFadeSeconds = 1.5f;
/// About as long as the broom sweeps.
constexpr float kSweepSeconds = 3.4f;
constexpr float kBackgroundChangeSeconds = 4.5f;
constexpr float kMoment = 0.03f;

// Inactive nodes are searched too, because an arriving character's content is hidden while the
// puff plays.
Skeleton* SkeletonOf(const DecorationObjectPart* part) {
  return part ? part->GetNode()->GetComponentInChildren<Skeleton>(Search::IncludeInactive) : nullptr;
}

}  // namespace

PELLOR_COMPONENT(DecorationObject);

void DecorationObject::Bind(Binder& bind) {
  BIND(upgradeEffect, upgradeEffectOverrideScale, unlockBtnPos, animParents);
  bind.Optional("upgradeEffectOverrideTransform", upgradeEffectOverrideTransform);
  // Gives each parent one entry, null until a part is woken, so that an index is valid in both
  // lists.
  parts.resize(animParents.size());
}

void DecorationObject::OnInit(int nowUseAnimFlag) {
  for (int index = 0; index < std::ssize(parts); ++index) {
    parts[index] = WakePart(index, nowUseAnimFlag);
    if (Skeleton* skeleton = SkeletonOf(parts[index].Get())) {
      // With no change to show, the skeleton is put at its end pose before it idles.
      AnimationExtension::SetToEnd(*skeleton);
      Idle(*skeleton);
    }
  }
  IsInitComplete = true;
}

void DecorationObject::OnRelease() {
  FinishUpgradeAnim();
  SetDecorationObjectPartToNormalMaterial();
  IsInitComplete = false;
}

DecorationObjectPart* DecorationObject::WakePart(int index, int partState) {
  // Area 3, state 1, slot 2 gives "Area3_1_2". With several parents, the second one's part is
  // "Area3_1_2_2". The layout's node names must match this exactly.
  std::string name = fmt::format("Area{}_{}_{}", areaID, partState, positionID);
  if (parts.size() > 1) name += fmt::format("_{}", index + 1);
  Node* part = animParents[index]->Find(name);
  if (!part) {
    // Logged, and the slot still reports ready: a room waiting on a part that will never come would hang the map.
    Log::Error("The room has no part {0}", name);
    return nullptr;
  }
  part->SetActive(true);
  return part->GetComponent<Part>();
}

void DecorationObject::ShowUpgradeAnim(int animationType, float timeScale) {
  SetDecorationObjectPartToNormalMaterial();
  for (int index = 0; index < std::ssize(parts); ++index) {
    Part* arriving = WakePart(index, animationType);
    // The old part stays on show when its replacement is missing.
    if (!arriving) continue;
    // Asking for the state already shown finds the same part, which must not be destroyed; it just
    // animates in again.
    if (parts[index] && parts[index] != arriving) AnimateAway(*parts[index], index);
    parts[index] = arriving;
    AnimateIn(*arriving, index);
    SoundExtension::PlayAudio("SFX_DecorationObjectFinished");
  }
  // Launched after the loop, because the routine reads the new entries of `parts`.
  Launch(changing, AwaitChange(timeScale));
}

Routine DecorationObject::AwaitChange(float timeScale) {
  std::vector<Ref<Skeleton>> skeletons;
  for (const Ref<Part>& part : parts) {
    Skeleton* skeleton = SkeletonOf(part.Get());
    if (!skeleton) continue;
    // Held as references, since the routine outlives this frame and looks at them again later.
    skeletons.emplace_back(skeleton);
    skeleton->timeScale = timeScale;
    AnimationExtension::SetToFirst(*skeleton);
    part->GetNode()->SetAsFirstSibling();
    Delay(changing, kMoment, [part] { Particles::PlayAll(part->GetNode()); });
  }
  // Without a skeleton in the first part there is no clip to wait for, so a fixed time is used:
  // 4.5 seconds for a background, one moment for the rest. Furniture thus calls back while its 0.7
  // second spring is still running. At least one parent is needed for `front()`.
  if (!SkeletonOf(parts.front().Get())) {
    co_await Seconds(upgradeEffect == BackgroundStyle_AlphaUp ? kBackgroundChangeSeconds : kMoment);
  }
  // Skeletons are awaited in turn, so the slowest sets the time. The idle clip counts as finished,
  // because it loops and would never stop playing.
  for (size_t index = 0; index < skeletons.size(); ++index) {
    while (skeletons[index]->IsPlaying() && skeletons[index]->CurrentClip() != kIdleClip) co_await NextFrame();
    Idle(*skeletons[index]);
  }
  InvokeOnce(afterAnimPlay);
}

void DecorationObject::AnimateAway(Part& part, int index) {
  // Noted so that `FinishUpgradeAnim` can destroy the part at once instead of waiting for its
  // delay.
  leavingParts.emplace_back(&part);
  switch (upgradeEffect) {
    case FurnitureStyle_ScaleDownScaleUp: Tween(part.Content()).ScaleTo(0.1f, 0.1f); return DestroyAfter(part, 0.1f);
    case CharacterSkeletonStyle_DisableEnable:
      GameManager::ObjectPool->SpawnWithRecycle(changing, "DecorationObjectUpgradeEffect", kEffectPool, kEffectSeconds,
                                                part.effectRootForCharacterDisappear->WorldPosition(),
                                                animParents[index].Get(),
                                                [](Node* puff) { puff->GetComponent<Skeleton>()->Play("active"); });
      return DestroyAfter(part, kPuffSeconds);
    case BackgroundStyle_AlphaUp:
      // The first part does not fade but stays opaque for 10 seconds, longer than the 3.4 + 1.5
      // that the timed fade-in of a new part takes, so that no gap shows. The others fade out and
      // go after 5.
      if (index > 0) Tween(part.GetNode()).FadeTo(0, kFadeSeconds);
      return DestroyAfter(part, index == 0 ? 10 : 5);
  }
}

void DecorationObject::DestroyAfter(Part& part, float seconds) {
  // The delay hangs on the part, not on `changing`, so the removal is not tied to the scope of the
  // change.
  Delay(&part, seconds, [&part] { part.GetNode()->Destroy(); });
}

void DecorationObject::AnimateIn(Part& part, int index) {
  switch (upgradeEffect) {
    case FurnitureStyle_ScaleDownScaleUp: return SpringIn(part, index);
    case CharacterSkeletonStyle_DisableEnable:
      part.Content()->SetActive(false);
      // The same 0.3 seconds after which the old character is destroyed, so the two change places
      // behind the puff.
      return Delay(changing, kPuffSeconds, [&part] { part.Content()->SetActive(true); });
    case BackgroundStyle_AlphaUp: return FadeIn(part, index);
  }
}

void DecorationObject::SpringIn(Part& part, int index) {
  constexpr Ease kSine = Ease::InOutSine;
  Node* content = part.Content();
  content->scale = Vec2(0.2f);
  // Overshoots and settles: from 0.2 to 1.15, back to 0.9, then 1, in 0.7 seconds altogether.
  Tween(content).ScaleThrough({{1.15f, 0.3f, kSine}, {0.9f, 0.2f, kSine}, {1, 0.2f, kSine}}).OwnedBy(changing);
  if (auto* sound = part.GetNode()->GetComponentInChildren<AutoPlaySound>()) sound->ResumeSound();
  // The burst appears once for the slot, not once per part.
  if (index > 0) return;
  Delay(changing, 0.25f, [this, content] {
    // The burst's place is the override if the layout has one, else the content's first child,
    // else the content itself.
    const Node* point = content->ChildCount() > 0 ? content->Child(0) : content;
    if (upgradeEffectOverrideTransform) point = upgradeEffectOverrideTransform.Get();
    GameManager::ObjectPool->SpawnWithRecycle(changing, "DecorationObjectFinishEffect", kEffectPool, kEffectSeconds,
                                              point->WorldPosition(), node,
                                              [this](Node* burst) { burst->scale = Vec2(upgradeEffectOverrideScale); });
  });
}

void DecorationObject::FadeIn(Part& part, int index) {
  part.GetNode()->alpha = 0;
  const Action fade = [this, &part] { Tween(part.GetNode()).FadeTo(1, kFadeSeconds).OwnedBy(changing); };
  auto* screen = GameManager::UI->GetUIForm<DecorationOperationPanel>();
  // Only the first part gets the broom, and only with the panel open. Otherwise the fade waits as
  // long as a sweep would take.
  if (index > 0 || !screen) return Delay(changing, kSweepSeconds, fade);
  // The broom, and the glow after it, sweep over the part of the wall or floor being restored that is on the screen,
  // wherever the room is scrolled, rather than at one fixed place.
  const Rect shown = node->CanvasRect().Intersect(Screen::Canvas());
  // With nothing of the wall on the screen the overlap has no useful centre, so the broom goes to
  // the node's own position.
  screen->PlayBroomAnim(changing, shown.Empty() ? node->CanvasPosition() : shown.Center(), [screen, fade] {
    screen->PlayBgUpgradeEffect();
    fade();
  });
}

void DecorationObject::FinishUpgradeAnim() {
  // Cancelled first, so that no pending step can undo the resets below. Dropping the callback
  // means that a change cut short is never celebrated.
  changing.Cancel();
  afterAnimPlay = nullptr;
  for (const Ref<Part>& part : std::exchange(leavingParts, {})) {
    // Parts whose delay has already run out are gone, hence the check.
    if (part) part->GetNode()->Destroy();
  }
  for (const Ref<Part>& part : parts) {
    if (!part) continue;
    // Undoes whatever any of the three styles may have left halfway: alpha from backgrounds, scale
    // from furniture, hidden content from characters.
    part->GetNode()->alpha = 1;
    part->Content()->scale = Vec2(1);
    part->Content()->SetActive(true);
    if (Skeleton* skeleton = SkeletonOf(part.Get())) Idle(*skeleton);
  }
}

void DecorationObject::PlayCharacterAction() {
  if (upgradeEffect == CharacterSkeletonStyle_DisableEnable) CheerAll(*node);
}

void DecorationObject::SetDecorationObjectPartToRedShineMaterial() {
  // Slow devices get the plain material instead of an endless animation.
  if (SystemInfoManager::IsLowPerformanceMachine()) return SetDecorationObjectPartToNormalMaterial();
  for (const Ref<Part>& part : parts) {
    if (part) part->SetToRedShine();
  }
}

void DecorationObject::SetDecorationObjectPartToNormalMaterial() {
  for (const Ref<Part>& part : parts) {
    if (part) part->SetToNormal();
  }
}

}  // namespace pellor
