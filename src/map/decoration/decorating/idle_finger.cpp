/*
 * Counts untouched seconds and, past the limit, shows one reusable finger over the node that the
 * caller picks.
 */
#include "map/decoration/decorating/idle_finger.h"

#include "engine/layout/layouts.h"
#include "engine/scene/input.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {
namespace {

constexpr float kIdleTimeThreshold = 5;

}  // namespace

void IdleFinger::Update(float elapseSeconds, const std::function<Node*()>& chooseTarget) {
  if (GameManager::UI->IsHasFormInGroup("PopupUI")) {
    // A popup restarts the wait but leaves a finger already shown in place.
    idleSeconds = 0;
  } else if (Input::Instance().TouchHeld()) {
    idleSeconds = 0;
    if (guideFingerObject) guideFingerObject->SetActive(false);
  } else if ((idleSeconds += elapseSeconds) > kIdleTimeThreshold) {
    // Reset before asking, so after a null answer the next try comes only after another full wait.
    idleSeconds = 0;
    if (const Node* target = chooseTarget()) PointAt(*target);
  }
}

void IdleFinger::PointAt(const Node& target) {
  if (guideFingerObject && guideFingerObject->ActiveSelf()) return;
  // An existing finger is only moved, and keeps the parent it was made under.
  if (!guideFingerObject) guideFingerObject = Layouts::Instantiate("SimpleGuideFinger", target.Parent());
  guideFingerObject->SetActive(true);
  guideFingerObject->SetAsLastSibling();
  guideFingerObject->SetWorldPosition(target.WorldPosition());
}

void IdleFinger::Release() {
  if (guideFingerObject) guideFingerObject->Destroy();
  idleSeconds = 0;
}

}  // namespace pellor
