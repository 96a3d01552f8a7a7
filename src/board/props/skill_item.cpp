/*
 * Drives one prop button from a handful of flags: the setters store a value and call Refresh,
 * which works out the padlock, prop, count and masks from all of them together. The unlock
 * animation holds isUnlocking while it runs, so an update from outside cannot reveal the prop too
 * early. Init comes before the other calls, as it sets the index that Prop relies on, resets flags
 * and wires the click.
 */
#include "board/props/skill_item.h"

#include "board/tables/level_tables.h"
#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_extension.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(SkillItem);

namespace {

constexpr float kUnlockFadeSeconds = 0.2f;

}  // namespace

void SkillItem::Bind(Binder& bind) {
  BIND(SkillIconSprites, button, SkillIcon_Image, SkillBGImage, LockObj, ItemObj, AddSkillItemObj, CurItemNumObj,
       Free_Obj, Finger, Black_Mask, RedPoint_Mask, HideObjs, ItemNum_Text, BuyNeedCoinNum_Text, LockAnim);
  // Init and Prop use the same index for the sprites and for kButtonProps without a range test, so
  // the two must be equally long.
  if (SkillIconSprites.size() != kButtonProps.size()) bind.Fail("SkillIconSprites must name a sprite for each prop");
}

void SkillItem::Init(int buttonIndex, Owner owner, Action onClick) {
  index = buttonIndex;
  isFree = isUnlocking = false;
  isCanUse = true;
  SkillIcon_Image->sprite = SkillIconSprites[index];
  LockAnim->Play("idle_lock");
  PlayFingerAnim(false);
  button->OnReset();
  button->OnInit(std::move(owner), [this, onClick = std::move(onClick)] {
    // Refresh may find that the prop can no longer be used.
    Refresh();
    if (button->interactable) onClick();
  });
}

void SkillItem::Show(int ownedNum, bool unlocked, int price) {
  owned = ownedNum;
  // While the padlock is breaking, the button stays locked even if the player data already says
  // otherwise; the animation's end sets the flag itself.
  isUnLock = unlocked && !isUnlocking;
  ItemNum_Text->SetText(std::to_string(owned));
  BuyNeedCoinNum_Text->SetText(std::to_string(price));
  Refresh();
}

void SkillItem::SetState(bool canUse) {
  isCanUse = canUse;
  Refresh();
}

void SkillItem::SetUnlockEvent(bool free) {
  isFree = free;
  Refresh();
}

void SkillItem::Refresh() {
  // Only an unlocked prop that cannot be used turns clicks away and shows the masks.
  const bool isCanClick = !isUnLock || isCanUse;
  button->interactable = isCanClick;
  LockObj->SetActive(!isUnLock || lockFading.Active());
  ItemObj->SetActive(isUnLock);
  Free_Obj->SetActive(isFree);
  // With 2 owned CurItemNumObj shows, with 0 AddSkillItemObj does, and a free use hides both.
  CurItemNumObj->SetActive(!isFree && owned > 0);
  AddSkillItemObj->SetActive(!isFree && owned <= 0);
  Black_Mask->SetActive(!isCanClick);
  RedPoint_Mask->SetActive(!isCanClick);
  for (const Ref<Node>& part : HideObjs) part->SetActive(isCanClick);
}

void SkillItem::SetSkillBGImage(int levelNum) {
  SkillBGImage->SetSprite(VantorUtility::GetAltasSpriteName(DTLevelUtil::GetSkillBGImageName(levelNum), "UICommon"));
}

void SkillItem::PlayFingerAnim(bool isPlay) {
  isPlay = isPlay && IsCanUse();
  // The finger is already looping, and starting again would make it jump back to invisible.
  if (isPlay && Finger->ActiveSelf()) return;
  Tween fade(Finger);
  // The loop has no end of its own, so it must be killed before the alpha is reset. One round
  // lasts 0.5 + 3 + 0.5 + 2 = 6 seconds.
  fade.Kill();
  Finger->SetActive(isPlay);
  Finger->alpha = 0;
  if (!isPlay) return;
  fade.Sequence()
      .Append(fade.FadeTo(1, 0.5f))
      .AppendInterval(3)
      .Append(fade.FadeTo(0, 0.5f))
      .AppendInterval(2)
      .SetLoops(kForever);
}

void SkillItem::ShowLockAnim() {
  if (isUnlocking) return;
  LockAnim->Play("shake_lock");
  LockAnim->Queue("idle_lock", false);
}

void SkillItem::ShowSkillUnlockAnim(Owner owner, Action onDone) {
  isUnlocking = true;
  isUnLock = false;
  Refresh();
  SoundExtension::PlayAudio(SoundType::SFX_Help_Chapter_Unlock);
  LockAnim->Play("active_lock", std::move(owner), [this, onDone = std::move(onDone)] {
    isUnlocking = false;
    isUnLock = true;
    // The opened padlock fades away as the prop fades in.
    LockObj->alpha = 1;
    // Stored before the Refresh below, which asks lockFading whether to keep the padlock active.
    // Otherwise isUnLock, already true, would hide it at once.
    lockFading = Tween(LockObj).FadeTo(0, kUnlockFadeSeconds).OnComplete(this, [this] {
      LockObj->alpha = 1;
      // The flag is read anew because Show may have locked the button again during the fade; the
      // alpha is back at 1 for that case.
      LockObj->SetActive(!isUnLock);
    });
    Refresh();
    ItemObj->alpha = 0;
    Tween(ItemObj).FadeTo(1, kUnlockFadeSeconds);
    Invoke(onDone);
  });
}

}  // namespace pellor
