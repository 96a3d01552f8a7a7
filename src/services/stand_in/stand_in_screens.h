#pragma once

#include <vector>

#include "framework/core/kestrum_component.h"
#include "platform/stand_in/stand_in_presenter.h"

namespace pellor {

/// Draws the desktop's test ads and its sign-in and review sheets, in front of everything else.
class StandInScreens final : public KestrumComponent, public StandInPresenter {
 public:
  void ShowFullScreenAd(const TestAd& ad, float seconds, std::function<void(bool watched)> close) override;
  void HideFullScreenAd() override;
  void ShowBanner(const TestAd& ad, int heightInPixels, std::optional<int> topInPixels) override;
  void HideBanner() override;
  void ShowSheet(StandInSheet sheet, std::function<void(bool accepted)> answer) override;

 private:
  void Awake() override;
  /// The frontmost cover takes all the game's input.
  Node* Cover(std::string_view layout);
  void Uncover(Node* cover);

  std::vector<Ref<Node>> covers;
  Ref<Node> fullScreenAd, banner;
};

}  // namespace pellor
