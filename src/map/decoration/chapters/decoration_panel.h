#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/layout/binder.h"
#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// A chapter's card in the list: locked and grey, open to decorate, or finished and there to view.
class DecorationPanel final : public Component {
 public:
  void InitializePanel(int areaId);
  /// Its pictures have arrived, or failed to.
  bool CheckInitComplete() const { return waitingCount == 0; }
  /// Also lets go of its pictures.
  void OnRelease();

  /// Wipes the old picture off the new one.
  Routine PlayLastChapterFinishAnim();
  /// Breaks the lock and brings the colours in.
  void PlayRecentChapterUnlockAnim();

 private:
  void Bind(Binder& bind) override;
  void LoadPicture(Picture& target, std::string_view state);
  void SetGreyness(float factor);
  void SetLockedLabels(bool locked);
  void ShowArrowGO();
  Routine BreakLock();

  Ref<DelayButton> helpButton, viewButton;
  Ref<Picture> backgroundImage, backgroundImageOldVersionMask;
  Ref<Skeleton> unlockLockAnimation;
  Ref<GlyphonLocalize> titleText, chapterDescriptionText, helpBtnText;
  Ref<Node> arrowGOOnButton, finishedRoot, unlockLockAnimationBackEffect, unlockEffect, bodyScaleTrans,
      finishedRootScaleTrans, panelFinishEffect;
  std::vector<Ref<Picture>> grayscaleEffectList;

  int currentAreaId = 0;
  int waitingCount = 0;
  /// Owns the loads and animations of one set-up.
  Scope showing;
};

}  // namespace pellor
