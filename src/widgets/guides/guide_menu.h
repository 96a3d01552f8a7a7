#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ui/ui_form.h"
#include "widgets/guides/common_guide_image.h"
#include "widgets/guides/guide_tip_box.h"

namespace pellor {

/// What the guide overlays share: a dimming, a tip box, and controls lifted above the dimming. Set one up in the
/// callback of its showing, then call `OnShow` again. Its user data, if any, is the tip box's local position.
class GuideMenu : public UIForm {
 public:
  void SetText(std::string_view term) { tipBox->SetText(term); }
  /// Draws a node above the dimming, where it can be tapped, until the guide is hidden by whatever route.
  void Lift(Node* control);
  /// Lifts the button, and on its next click hides the guide and runs `onTapped`. Its other listeners run as ever.
  void LiftUntilTapped(Button* button, Owner owner = {}, Action onTapped = {});
  /// Puts a copy of the button in the guide, whose tap clicks the real one.
  void AttachButton(DelayButton* button);
  /// Builds a layout in the guide, for this showing.
  void AttachAsset(std::string address);

  void OnShow(const UserData& userData = {}) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide() override;
  void OnCover() override;
  void OnReveal() override;

  Ref<CommonGuideImage> guideImage;
  Ref<GuideTipBox> tipBox;
  /// Any touch closes the guide.
  bool AutoHide = false;
  /// Their listeners last for one showing.
  Signal<> onCoverAction, onRevealAction;

 protected:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

 private:
  struct Lifted {
    Ref<Node> control;
    /// Keeps its place and its room among its siblings.
    Ref<Node> standIn;
  };

  Ref<Node> stage;
  std::vector<Lifted> lifted;
  std::vector<Ref<Node>> extraList;
};

}  // namespace pellor
