/*
 * Counts idle time frame by frame and, after five seconds, points a looping finger at whatever
 * `chooseTarget` names. Popups, reward panels and touches set the count back to zero, and the last
 * two also hide the finger. One finger is made at the first need and reused until OnRelease
 * destroys it.
 */
#include "map/idle_finger.h"

#include "engine/animation/skeleton.h"
#include "engine/core/time.h"
#include "engine/layout/layouts.h"
#include "engine/scene/input.h"
#include "framework/ui/game_ui_component.h"
#include "player/rewards/reward_manager.h"

namespace pellor {
namespace {

constexpr float kIdleTimeThreshold = 5;

}  // namespace

PELLOR_COMPONENT(IdleFinger);

void IdleFinger::Bind(Binder& bind) { BIND(fingerOffset); }

void IdleFinger::Update() {
  if (GameManager::UI->IsHasFormInGroup("PopupUI")) {
    idleSeconds = 0;
  } else if (RewardManager::Instance().IsShowingPanel()) {
    // A prize is no popup, but it covers the screen all the same: a finger would point through it.
    idleSeconds = 0;
    if (guideFingerObject) guideFingerObject->SetActive(false);
  } else if (Input::Instance().TouchHeld() || Input::Instance().TouchBegan()) {
    idleSeconds = 0;
    if (guideFingerObject) guideFingerObject->SetActive(false);
  } else if ((idleSeconds += Time::Delta()) > kIdleTimeThreshold) {
    // Reset even when there is no target, so the question is put again only after another five
    // idle seconds.
    idleSeconds = 0;
    if (const Node* target = chooseTarget ? chooseTarget() : nullptr) PointAt(*target);
  }
}

void IdleFinger::PointAt(const Node& target) {
  // A finger already pointing is left as it is, so its animation does not start over.
  if (guideFingerObject && guideFingerObject->ActiveSelf()) return;
  if (!guideFingerObject) guideFingerObject = Layouts::Instantiate("SimpleGuideFinger", node);
  guideFingerObject->SetActive(true);
  // Placed at every showing, because the target may have moved or be another node than last time.
  guideFingerObject->SetCanvasPosition(target.CanvasPosition() + fingerOffset);
  guideFingerObject->GetComponent<Skeleton>()->Play("03", true);
}

void IdleFinger::OnRelease() {
  if (guideFingerObject) guideFingerObject->Destroy();
  idleSeconds = 0;
}

}  // namespace pellor
