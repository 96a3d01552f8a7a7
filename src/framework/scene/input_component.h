#pragma once

#include "engine/core/math.h"
#include "framework/core/kestrum_component.h"

namespace pellor {

/// For components that want clicks without being a control. Their node has to catch touches.
class ISimpleClick {
 public:
  virtual void OnClickComplete() = 0;

 protected:
  ~ISimpleClick() = default;
};

/// Tells an `ISimpleClick` when a finger went down on it and lifted without straying.
class InputComponent final : public KestrumComponent {
 public:
  void ClickEnd() { target = nullptr; }

  /// In pixels.
  float clickDeltaAble = 50;

 private:
  void Update() override { CheckClickInput(); }
  void CheckClickInput();

  Vec2 firstV{0};
  Ref<Node> target;
};

}  // namespace pellor
