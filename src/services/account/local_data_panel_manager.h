#pragma once

#include "engine/text/text.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// A row that shows the level and the coins saved on this device.
class LocalDataPanelManager final : public Component {
 public:
  void OnInit(bool flag);
  /// Longer counts of coins get smaller figures.
  void AutoLevelFontSize(int num);
  void OnReset() { useButton->OnReset(); }

 private:
  void Bind(Binder& bind) override;

  Ref<DelayButton> useButton;
  Ref<Text> levelNum, coinNum;
};

}  // namespace pellor
