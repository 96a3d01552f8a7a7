#pragma once

#include <vector>

#include "board/props/prop_catalogue.h"
#include "engine/animation/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/picture.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// One of the four prop buttons under the rack: a padlock, or the prop with its count, its price or a free mark.
class SkillItem final : public Component {
 public:
  /// Starts afresh as the button at this place in the row.
  void Init(int index, Owner owner, Action onClick);
  void Show(int owned, bool isUnLock, int price);
  /// A locked button takes clicks regardless, to say that it is locked.
  void SetState(bool isCanUse);
  void SetSkillBGImage(int levelNum);
  /// Shows or takes away the mark of a free use.
  void SetUnlockEvent(bool isFree = true);

  const PropInfo& Prop() const { return *kButtonProps[index]; }
  DelayButton* GetButton() const { return button.Get(); }
  bool IsCanUse() const { return isUnLock && isCanUse; }

  /// The idle hint's finger.
  void PlayFingerAnim(bool isPlay);
  void ShowLockAnim();
  /// Breaks the padlock open.
  void ShowSkillUnlockAnim(Owner owner, Action onDone);

 private:
  void Bind(Binder& bind) override;
  void Refresh();

  std::vector<Sprite> SkillIconSprites;
  Ref<DelayButton> button;
  Ref<Picture> SkillIcon_Image, SkillBGImage;
  Ref<Node> LockObj, ItemObj, AddSkillItemObj, CurItemNumObj, Free_Obj, Finger, Black_Mask, RedPoint_Mask;
  std::vector<Ref<Node>> HideObjs;
  Ref<Text> ItemNum_Text, BuyNeedCoinNum_Text;
  Ref<Skeleton> LockAnim;
  Motion lockFading;

  int index = 0;
  int owned = 0;
  bool isUnLock = false;
  bool isCanUse = true;
  bool isFree = false;
  bool isUnlocking = false;
};

}  // namespace pellor
