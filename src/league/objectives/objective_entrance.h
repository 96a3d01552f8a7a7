#pragma once

#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The home screen's objectives button: its dot, and the guide that first points it out. The home screen shows it and
/// binds its click.
class ObjectiveEntrance : public Component {
 public:
  /// The one that woke last.
  static inline Ref<ObjectiveEntrance> Instance;

  /// The map step `ShowObjectiveGuide`. When there is a guide to show, the objectives screen ends the step.
  void ShowGuide();

 private:
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnEnable() override { RefreshWarningIcon(); }
  void RefreshWarningIcon();

  Ref<DelayButton> button;
  Ref<Node> warningIcon;
};

}  // namespace pellor
