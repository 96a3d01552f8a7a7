#pragma once

#include <optional>

#include "engine/scene/input.h"
#include "engine/ui/picture.h"

namespace pellor {

/// A cell of the level editor, painted with either mouse button: by a press on it, or by a drag over it.
class VantorOnPointEvent : public Component, public HoverHandler {
 public:
  /// The node's component, added if it has none.
  static VantorOnPointEvent* Get(Node* target);

  void SetColor(Color color) { GetImage().color = color; }
  void SetSprite(Sprite sprite) { GetImage().sprite = std::move(sprite); }
  void SetEnable(bool enable) { GetImage().SetEnabled(enable); }

  void OnPointerDown(const PointerEvent& event) override { input = event.button; }
  void OnPointerUp(const PointerEvent&) override { input.reset(); }
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { input.reset(); }

  /// Every frame that the button is down on it; the left one with the pointer's place on the canvas.
  Signal<Vec2> OnLeftMouseEvent;
  Signal<> OnRightMouseEvent;

 protected:
  void Bind(Binder& bind) override;
  void Awake() override { node->catchesTouches = true; }
  void OnDisable() override { input.reset(); }

 private:
  void Update() override;
  Picture& GetImage();

  Ref<Picture> Image;
  std::optional<PointerButton> input;
};

}  // namespace pellor
