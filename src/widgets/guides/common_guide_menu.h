#pragma once

#include "engine/tween/tween.h"
#include "widgets/guides/guide_menu.h"
#include "widgets/prompts/prompt_box.h"

namespace pellor {

/// The guide that points with a bouncing arrow.
class CommonGuideMenu : public GuideMenu {
 public:
  /// Between two world positions, pointing in `direction`.
  void ShowGuideArrow(Vec2 startPos, Vec2 endPos, PromptBoxShowDirection direction);
  /// Shows the guide again with the arrow, and the tip without its button, above a world position.
  void PointDownAt(Vec2 place);
  void HideGuideArrow();
  void SetArrowScale(Vec2 scale) { guideArrow->scale = scale; }
  /// No dimming, and touches go through.
  void HideGuideImage();

 protected:
  void Bind(Binder& bind) override;
  void OnRelease() override;

 private:
  Ref<Node> guideArrow;
};

enum class GuideType { Skill_AddOneStep, Skill_Back, Skill_ChangePos, Skill_Absorb, Skill_Grab };

namespace CommonGuideMenuUtil {

/// Introduces a prop: only its button can be tapped, and that ends the guide. `showFinishAction` runs once it is up.
void ShowSkillGuide(GuideType type, Button* button, Owner owner = {}, Action showFinishAction = {});

}  // namespace CommonGuideMenuUtil
}  // namespace pellor
