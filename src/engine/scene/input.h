#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/scene/node.h"

/// One finger, a mouse's extras, and the keyboard. Events are queued as they arrive and delivered at the next frame's
/// start.
namespace pellor {

enum class PointerButton { Left, Right };
enum class Key { Back, Enter, Backspace };

struct PointerEvent {
  /// On the canvas.
  Vec2 position{0};
  /// Since the previous event.
  Vec2 delta{0};
  PointerButton button = PointerButton::Left;
};

/// For components. Events go to the nearest node with a handler, from the one touched upwards.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when a drag takes the touch away.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the finger lifted on the node that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

/// A pointer handler that also follows the pointer onto its node and off it. Only these are told, so that the pointer
/// coming over all the others runs nothing and leaves what lies under it known.
class HoverHandler : public PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  /// Notches, positive away from the user.
  virtual void OnWheel(float) {}

 protected:
  ~DragHandler() = default;
};

class Input {
 public:
  static Input& Instance() { return Singleton<Input>(); }

  void Press(Vec2 pixel, PointerButton button = PointerButton::Left);
  void Move(Vec2 pixel);
  void Release(PointerButton button = PointerButton::Left);
  /// Ends a touch without a click, as when the game goes to the background.
  void CancelTouch();
  void Wheel(float notches);
  void PressKey(Key key);
  void Type(std::string text);
  /// The engine calls this once a frame.
  void Dispatch();

  /// The finger went down this frame, anywhere.
  bool TouchBegan() const { return touchBegan; }
  bool TouchEnded() const { return touchEnded; }
  bool TouchHeld() const { return Held(PointerButton::Left); }
  bool Held(PointerButton button) const { return held && heldButton == button; }
  /// On the canvas.
  Vec2 PointerPosition() const { return position; }
  /// The back key went down this frame.
  bool BackPressed() const { return backPressed; }

  Signal<const std::string&> onText;
  Signal<Key> onKey;
  Signal<float> onWheel;
  /// While this lives, the on-screen keyboard is wanted.
  Owner typing;
  /// While set, the polled state and the signals stay quiet and only this subtree gets touches: something is covering
  /// the whole game.
  Ref<Node> modal;

 private:
  void OnPress(PointerButton button);
  void OnMove(Vec2 to);
  void OnRelease(bool click);
  bool StillOn(const Node& target) const;
  void UpdateHover();
  Node* NodeUnderPointer() const;
  /// Calls the handlers of that kind on the node.
  template <class Handler, class Argument>
  void Send(const Ref<Node>& node, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument);

  std::vector<Action> queue;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Ref<Node> pressed, dragged, hovered;
  /// What `NodeUnderPointer` found, until the pointer moves or a handler or listener runs: a press and the move that
  /// comes with it look once.
  mutable std::optional<Node*> underPointer;
  PointerButton heldButton = PointerButton::Left;
  bool held = false;
  bool dragging = false;
  bool touchBegan = false;
  bool touchEnded = false;
  bool backPressed = false;
};

}  // namespace pellor
