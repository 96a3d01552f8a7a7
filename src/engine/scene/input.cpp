/*
 * Queues input as it arrives and, when dispatched, turns it into handler calls on nodes and into
 * signals. A press picks the node that is pressed and the one that may be dragged; later moves and
 * the release go to those, wherever the pointer is by then. The node under the pointer is
 * remembered between steps and forgotten before handlers and listeners run, since they may change
 * the tree.
 */
#include "engine/scene/input.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace pellor {
namespace {

constexpr float kDragThreshold = 24;

template <class Handler>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->Running() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

}  // namespace

// The loop tests `node` again at each step because a handler may destroy it, which empties the
// reference.
template <class Handler, class Argument>
void Input::Send(const Ref<Node>& node, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
  // By index, since a handler may add components.
  for (size_t index = 0; node && index < node->Components().size(); ++index) {
    Component* component = node->Components()[index].get();
    if (auto* handler = dynamic_cast<Handler*>(component); handler && component->Enabled()) {
      underPointer.reset();
      (handler->*method)(argument);
    }
  }
}

void Input::Press(Vec2 pixel, PointerButton button) {
  // Queued ahead of the press, so that the press finds the position and the hover up to date.
  Move(pixel);
  queue.push_back([this, button] { OnPress(button); });
}

void Input::Move(Vec2 pixel) {
  queue.push_back([this, pixel] { OnMove(Screen::PixelToCanvas(pixel)); });
}

void Input::Release(PointerButton button) {
  queue.push_back([this, button] {
    // Letting go of a button other than the held one does nothing.
    if (Held(button)) OnRelease(true);
  });
}

void Input::CancelTouch() {
  queue.push_back([this] {
    if (held) OnRelease(false);
  });
}

void Input::Wheel(float notches) {
  queue.push_back([this, notches] {
    Send(NearestWith<DragHandler>(NodeUnderPointer()), &DragHandler::OnWheel, notches);
    underPointer.reset();
    if (!modal) onWheel.Emit(notches);
  });
}

void Input::PressKey(Key key) {
  queue.push_back([this, key] {
    if (modal) return;
    backPressed |= key == Key::Back;
    underPointer.reset();
    onKey.Emit(key);
  });
}

void Input::Type(std::string text) {
  queue.push_back([this, text = std::move(text)] {
    underPointer.reset();
    if (!modal) onText.Emit(text);
  });
}

void Input::Dispatch() {
  touchBegan = touchEnded = backPressed = false;
  // The game has run since the last frame's input.
  underPointer.reset();
  // The queue is emptied before delivery, so input that a handler queues waits for the next
  // dispatch.
  for (const Action& deliver : std::exchange(queue, {})) Log::Catching("An input handler", deliver);
  underPointer.reset();
}

Node* Input::NodeUnderPointer() const {
  if (underPointer) return *underPointer;
  Node* node = Scene::Instance().HitTest(position);
  // A hit outside the modal's subtree counts as none. That null is remembered too: the optional
  // tells "nothing there" from "not looked yet".
  underPointer = node && modal && !node->IsWithin(modal.Get()) ? nullptr : node;
  return *underPointer;
}

void Input::OnPress(PointerButton button) {
  // One button is followed at a time; a second press during a hold is dropped.
  if (std::exchange(held, true)) return;
  heldButton = button;
  touchBegan |= button == PointerButton::Left && !modal;
  pressPosition = position;
  dragging = false;
  Node* touched = NodeUnderPointer();
  pressed = NearestWith<PointerHandler>(touched);
  dragged = button == PointerButton::Left ? NearestWith<DragHandler>(touched) : nullptr;
  Send(pressed, &PointerHandler::OnPointerDown, {position, {}, button});
}

void Input::OnMove(Vec2 to) {
  const PointerEvent event{to, to - position, heldButton};
  position = to;
  underPointer.reset();
  UpdateHover();
  if (!held || !dragged || !dragged->ActiveInHierarchy()) return;
  if (!dragging) {
    // Measured from the press, not the last move: 23 units away may still be a click, 24 begins a
    // drag.
    if (glm::distance(position, pressPosition) < kDragThreshold) return;
    dragging = true;
    // A drag by another node takes the touch from the pressed one, which then gets no click. A
    // node that handles both stays pressed until the release.
    if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
    // Begins where the pointer was before this move, so the `OnDrag` that follows covers the whole
    // delta.
    Send(dragged, &DragHandler::OnDragBegin, {position - event.delta});
  }
  Send(dragged, &DragHandler::OnDrag, event);
}

void Input::OnRelease(bool click) {
  held = false;
  touchEnded |= heldButton == PointerButton::Left && !modal;
  const PointerEvent event{position, {}, heldButton};
  const Ref<Node> target = std::exchange(pressed, nullptr);
  // Asked before `OnPointerUp`, whose handler may change what lies under the pointer. The target
  // is tested again afterwards, as that handler may also destroy or hide it.
  const bool onTarget = target && StillOn(*target);
  Send(target, &PointerHandler::OnPointerUp, event);
  if (click && onTarget && !dragging && target && target->ActiveInHierarchy()) {
    Send(target, &PointerHandler::OnPointerClick, event);
  }
  if (std::exchange(dragging, false)) Send(dragged, &DragHandler::OnDragEnd, event);
}

bool Input::StillOn(const Node& target) const {
  Node* under = NodeUnderPointer();
  if (NearestWith<PointerHandler>(under) == &target) return true;
  // A pressed button shrinks. A finger that stayed put on its rim is still on it, unless something has come over it.
  const bool stayed = glm::distance(position, pressPosition) < kDragThreshold;
  // If the point is still inside the target's rectangle yet hits something else, the target is
  // covered, and this is no click.
  const bool slippedOff = !target.CanvasRect().Contains(position);
  return stayed && slippedOff && !modal;
}

void Input::UpdateHover() {
  Node* now = NearestWith<PointerHandler>(NodeUnderPointer());
  if (now == hovered) return;
  const PointerEvent event{position, {}, heldButton};
  // `hovered` is already the new node while the old one hears of the exit. If that handler
  // destroys the new node, the enter goes nowhere.
  Send(std::exchange(hovered, now), &HoverHandler::OnPointerExit, event);
  Send(hovered, &HoverHandler::OnPointerEnter, event);
}

}  // namespace pellor
