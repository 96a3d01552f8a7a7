#pragma once

#include "framework/core/kestrum_component.h"
#include "platform/stand_in/stand_in_presenter.h"

namespace pellor {

/// Draws the desktop's test ads and its sign-in and review sheets, in front of everything else.
class StandInScreens final : public KestrumComponent, public StandInPresenter {
 public:
  void ShowFullScreenAd(const TestAd& ad, float seconds, std::function<void(bool watched)> close) override;
  void HideFullScreenAd() override;
  void ShowBanner(const TestAd& ad, int heightInPixels) override;
  void HideBanner() override;
  void ShowSheet(StandInSheet sheet, std::function<void(bool accepted)> answer) override;

 private:
  void Awake() override;

  Ref<Node> fullScreenAd, banner;
};

}  // namespace pellor
