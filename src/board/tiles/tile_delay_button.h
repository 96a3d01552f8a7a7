#pragma once

#include "widgets/buttons/press_button.h"

namespace pellor {

/// A tile's button. The tile swells and sways under the finger, above its neighbours, and the click arrives a moment
/// after the tap.
class TileDelayButton final : public Button {
 public:
  /// Makes `action` the only thing that a click does.
  void OnInit(Owner owner, Action action);
  /// Forgets the finger and a click on its way, and leaves the body at rest.
  void Settle();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Bind(Binder& bind) override;
  void ShowHover();
  void ShowRelease();
  Routine DelayClick();

  Ref<Node> body;
  float delayTime = 0.05f;
  SoundType soundType = SoundType::None;
  BtnAnimType btnAnimType = BtnAnimType::Small;
  bool IsRecordSiblingIndex = false;

  /// Where the tile goes back to when the finger lifts, unless it has moved house meanwhile.
  Ref<Node> pressedUnder;
  int curSiblingIndex = 0;
  bool isClickPending = false;
  Scope pendingClick;
};

}  // namespace pellor
