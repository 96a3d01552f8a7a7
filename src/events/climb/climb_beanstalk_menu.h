#pragma once

#include "engine/ui/picture.h"
#include "events/climb/climb_beanstalk_go.h"
#include "framework/ui/center_form.h"
#include "player/slots/item_prompt_box.h"
#include "widgets/lists/scroll_area.h"

namespace pellor {

/// The beanstalk, with the player's portrait on it. Each opening plays what has happened since the last: a rise, which
/// claims a chest that it reaches, a fall, or the intro of a phase. It cannot be left until that has been played.
class ClimbBeanstalkMenu final : public CenterForm {
 public:
  bool CheckInitComplete() override { return scrollArea->CheckSpawnComplete(); }
  void OnShowInit() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;
  void OnEscapeBtnClicked() override;

  /// Whether the portrait has got as far as that node.
  bool IsLit(int stage) const { return stage <= litStage; }
  /// The portrait's height for a streak.
  float GetSliderY(int stage) const;
  void ShowRewardTip(int stage, const std::vector<TotalItemData>& rewardTypes, const std::vector<int>& nums,
                     Vec2 showPosition);
  void ShowRewardGetTip(const TotalItemData& type, int num, Vec2 startPos, float delayTime);

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void BuildLadder();
  void RefreshLayout();
  void OnScrollViewChanged();
  /// `seconds` of 0 tucks at once.
  void TuckLeavesUnderClouds(float seconds);
  void OnCloseBtnClicked();
  void OnPlayBtnClicked();

  void EnterAnim() { SetAnimating(true); }
  void ExitAnim();
  void SetAnimating(bool animating);
  Routine ShowClimbBeanstalkGuide();
  Routine ShowPlayerRiseAnim();
  Routine ShowPlayerDropAnim();
  Routine MovePortrait(int stage, float tilt, Ease ease, Ease settling);
  void LightUpTo(int stage);
  void ClaimReward(const ClimbBeanstalkTaskDatas& chest);
  void HandChestToPanel(const ClimbBeanstalkTaskDatas& chest);

  int Count() const { return scrollArea->Count(); }
  float RowY(int index) const { return scrollArea->GetColumnLocalPosition(index).y; }

  Ref<DelayButton> closeBtn, playButton;
  Ref<ItemPromptBox> itemPromptBox;
  Ref<ScrollArea> scrollArea;
  Ref<Node> backScene, treeTop, grassLand, myPortraitTransform, stageTextEffect, cloudBank;
  Ref<Picture> myPortraitImage;
  Ref<GlyphonLocalize> phaseText, stageText;
  /// How far the sky moves over the whole ladder, in world units.
  float backSceneRatio = 0.7f;
  float claimRewardDelayTime = 0.5f;

  bool isShowGuide = false;
  int litStage = 0;
};

}  // namespace pellor
