#pragma once

#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The board's button that offers a prop for an ad. It shows while the board wants it and an ad is loaded.
class DaliyWatchAdsPrefab : public Component {
 public:
  void SetActive(bool isActive);

 private:
  void Bind(Binder& bind) override;
  void OnRewardAdEarned();

  Ref<DelayButton> DaliyDelay_Btn;
  bool isActiveAds = false;
};

}  // namespace pellor
