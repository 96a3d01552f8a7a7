/*
 * Watches for touches every frame and shows a looping finger on its node after five seconds
 * without one, up to level 5. `lastInputTime` drives it: a popup sets it to 0, the next free frame
 * starts the wait, and a touch starts it again. The finger is loaded at its first use and kept
 * until OnRelease.
 */
#include "map/home/idle_finger.h"

#include "engine/animation/skeleton.h"
#include "engine/core/time.h"
#include "engine/scene/input.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(IdleFinger);

namespace {

constexpr int kLastBeginnerLevel = 5;
constexpr double kIdleSeconds = 5;

}  // namespace

void IdleFinger::Update() {
  if (GameManager::PlayerData->NowLevel() > kLastBeginnerLevel) return;
  if (GameManager::UI->IsHasFormInGroup("PopupUI")) {
    lastInputTime = 0;
  } else if (Input::Instance().TouchHeld() || Input::Instance().TouchBegan()) {
    lastInputTime = Time::Now();
    if (guideFingerObject) guideFingerObject->SetActive(false);
  } else if (lastInputTime == 0) {
    lastInputTime = Time::Now();
  } else if (Time::Now() - lastInputTime > kIdleSeconds) {
    // The wait starts over here, so Show runs again every five idle seconds; it leaves a finger
    // that is already active alone.
    lastInputTime = Time::Now();
    Show();
  }
}

void IdleFinger::Show() {
  const auto tap = [this] {
    guideFingerObject->SetActive(true);
    guideFingerObject->GetComponent<Skeleton>()->Play("03", true);
  };
  if (guideFingerObject) {
    if (!guideFingerObject->ActiveSelf()) tap();
    return;
  }
  VantorUtility::InstantiateAsync(loading, "SimpleGuideFinger", node, [this, tap](Node* finger) {
    if (!(guideFingerObject = finger)) return;
    finger->SetLocalPosition({25, -50});
    tap();
  });
}

void IdleFinger::OnRelease() {
  // Cancelled first, so that a finger still loading does not arrive after the release.
  loading.Cancel();
  VantorUtility::UnloadInstance(guideFingerObject);
  lastInputTime = 0;
}

}  // namespace pellor
