#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "widgets/overlays/black_bg_manager.h"

namespace pellor {

class RewardArea;

/// A value's name is the address of its layout. `None` shows the icons without a panel.
enum class RewardPanelType {
  None,
  DefaultRewardPanel,
  ChestRewardPanel,
  JackpotRewardPanel,
  PersonRankRewardPanel,
  PersonRankRewardPanel2,
  RoyalChestRewardPanel,
  DecorationChestRewardPanel,
  MapTaskChestRewardPanel,
  PinataRewardPanel,
  NewPlayerPackageRewardPanel,
  TurntableRewardPanel,
  SkillUnlockRewardPanel,
  ClimbBeanstalkChestRewardPanel,
};

/// What surrounds the icons of a show: the dimming, a title and the tip to tap. The manager makes each kind once and
/// keeps its node active, so a hidden panel must hide its parts.
class RewardPanel : public Component {
 public:
  /// Null to use the manager's.
  virtual RewardArea* CustomRewardArea() const { return nullptr; }
  virtual void OnInit(bool autoGet) { autoGetReward = autoGet; }
  virtual void OnReset();
  virtual void OnRelease() {}
  /// Calls back when the icons are shown.
  virtual void OnShow(RewardArea* rewardArea, Action onShowComplete);
  virtual void OnHide(bool quickHide, Action onHideComplete);
  /// `onClick` collects the rewards, and is harmless once that has begun.
  virtual void SetOnClickEvent(Action onClick);
  virtual void ClearOnClickEvent();

  /// The clear sheet that keeps touches from the screen below. It never stays longer than eight seconds.
  void SetClearBgActive(bool isActive);
  bool IsVisible() const { return blackBg->GetNode()->ActiveInHierarchy(); }

  Ref<BlackBgManager> blackBg;

 protected:
  void Bind(Binder& bind) override;

  /// Begins a show: goes behind the icons and dims the screen.
  void Dim(float fadeTime = 0);
  /// Makes the dimming clear when the show asks for that.
  void ApplyForceHideBg();
  /// From nothing to a little too big in 0.2 s, and to its size in another 0.2 s.
  /// Ends when the part has settled.
  static Motion PopIn(Node* part);
  /// The reverse, ending inactive.
  void ShrinkAway(Node* part, Action onGone = {});
  Node* TipPart() const { return tipBg ? tipBg.Get() : tipText->GetNode(); }

  Ref<Text> titleText, tipText;
  Ref<Node> tipBg;
  bool autoGetReward = false;
  /// Owns the steps of a show. `Dim`, `OnHide` and `OnReset` cancel it.
  Scope showing;

 private:
  void SetTipActive(bool active);

  Ref<Node> ClearBg;
  Scope blocking;
};

}  // namespace pellor
