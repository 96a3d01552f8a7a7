#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "map/decoration/room/decoration_object_part.h"

namespace pellor {

enum class DecorationObjectUpgradeEffectType {
  FurnitureStyle_ScaleDownScaleUp,
  CharacterSkeletonStyle_DisableEnable,
  BackgroundStyle_AlphaUp,
};

/// One item's place in a room. Each of its `animParents` holds a part for either state, asleep until it is shown.
class DecorationObject final : public Component {
 public:
  /// Shows a state with no change animation.
  void OnInit(int nowUseAnimFlag);
  void OnRelease();
  /// Changes to a state, and then runs `afterAnimPlay`.
  void ShowUpgradeAnim(int animationType, float timeScale = 1);
  /// Jumps to the end of a change under way, without `afterAnimPlay`.
  void FinishUpgradeAnim();
  void PlayCharacterAction();

  void SetDecorationObjectPartToRedShineMaterial();
  void SetDecorationObjectPartToNormalMaterial();

  int areaID = 0;
  /// Its slot, counted from 1.
  int positionID = 0;
  Ref<Node> unlockBtnPos;
  Action afterAnimPlay;
  bool IsInitComplete = false;

 private:
  using Part = DecorationObjectPart;

  void Bind(Binder& bind) override;
  /// Null, and logged, for a part that the layout lacks.
  Part* WakePart(int index, int partState);
  void AnimateAway(Part& part, int index);
  void AnimateIn(Part& part, int index);
  void SpringIn(Part& part, int index);
  void FadeIn(Part& part, int index);
  void DestroyAfter(Part& part, float seconds);
  Routine AwaitChange(float timeScale);

  DecorationObjectUpgradeEffectType upgradeEffect{};
  Ref<Node> upgradeEffectOverrideTransform;
  float upgradeEffectOverrideScale = 1;
  std::vector<Ref<Node>> animParents;
  /// The part on show under each parent, and those on their way out.
  std::vector<Ref<Part>> parts, leavingParts;
  /// Owns every step of a change.
  Scope changing;
};

}  // namespace pellor
