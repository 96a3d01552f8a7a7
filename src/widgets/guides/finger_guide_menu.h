#pragma once

#include "engine/animation/skeleton.h"
#include "widgets/guides/guide_menu.h"

namespace pellor {

/// The guide that points with a tapping finger, whose node is at the fingertip.
class FingerGuideMenu : public GuideMenu {
 public:
  void SetGuideImageVisibility(bool visible) { guideImage->GetNode()->SetActive(visible); }

  void OnShow(const UserData& userData = {}) override;
  void OnHide() override;

  Ref<Skeleton> finger;

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace pellor
