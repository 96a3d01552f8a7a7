/*
 * Turns a touch into a click: the touch's first frame stores the node hit, straying past the limit
 * drops it, and lifting tells what is left.
 */
#include "framework/scene/input_component.h"

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace pellor {

void InputComponent::CheckClickInput() {
  const Input& input = Input::Instance();
  const Vec2 pixel = Screen::CanvasToPixel(input.PointerPosition());
  if (input.TouchBegan()) {
    target = Scene::Instance().HitTest(input.PointerPosition());
    firstV = pixel;
  }
  if (glm::distance(pixel, firstV) > clickDeltaAble) ClickEnd();
  if (!input.TouchEnded()) return;
  ISimpleClick* receiver = target ? target->GetComponent<ISimpleClick>() : nullptr;
  // Forgets the target before the callback runs.
  ClickEnd();
  if (receiver) receiver->OnClickComplete();
}

}  // namespace pellor
