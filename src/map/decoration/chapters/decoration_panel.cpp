/*
 * Dresses a pooled card for one chapter and plays the two animations that finish a chapter and
 * unlock the next. InitializePanel is the entry: it cancels what the last set-up left running,
 * reads the chapter's state from the model and starts the picture loads that CheckInitComplete
 * waits for. The list panel above the card supplies the button actions and says whether a wipe is
 * due. PlayRecentChapterUnlockAnim sets the card up again as open and then lays the locked look
 * back over it to animate away.
 */
#include "map/decoration/chapters/decoration_panel.h"

#include <fmt/format.h>

#include "framework/sound/sound_extension.h"
#include "map/decoration/chapters/decoration_view_panel.h"
#include "map/decoration/decoration_model.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

constexpr Color kInk{152 / 255.0f, 63 / 255.0f, 43 / 255.0f, 1};
constexpr Color kLockedInk{0.5f, 0.5f, 0.5f, 1};
constexpr float kPictureWidth = 832;

}  // namespace

PELLOR_COMPONENT(DecorationPanel);

void DecorationPanel::Bind(Binder& bind) {
  BIND(helpButton, viewButton, backgroundImage, backgroundImageOldVersionMask, unlockLockAnimation, titleText,
       chapterDescriptionText, arrowGOOnButton, finishedRoot, unlockLockAnimationBackEffect, unlockEffect,
       bodyScaleTrans, finishedRootScaleTrans, panelFinishEffect);
  bind("helpButton/Label", helpBtnText);
  // The room's picture is in this list too, so it turns grey with the frame.
  for (const char* id : {"frame", "mount", "plate", "backgroundImage", "helpButton/Face"}) {
    bind(id, grayscaleEffectList.emplace_back());
  }
}

void DecorationPanel::InitializePanel(int areaId) {
  // Cancelled before the count is reset, so that a load for the card's former chapter can't lower
  // the new count or put its picture here.
  showing.Cancel();
  waitingCount = 0;
  currentAreaId = areaId;
  DecorationModel& model = DecorationModel::Instance();
  // The card has to sit under a DecorationViewPanel, since the buttons and the wipe check go
  // through it.
  DecorationViewPanel* list = node->GetComponentInParent<DecorationViewPanel>();
  const bool isCompleted = model.CheckTargetAreaIsComplete(areaId);
  // With chapter 3 unlocked, an unfinished chapter 3 is open and chapter 4 is locked.
  const bool locked = !isCompleted && areaId > model.DecorationAreaID();
  const char* state = isCompleted ? "After" : "Before";

  chapterDescriptionText->SetTerm(fmt::format("Story.Chapter{}.Des_{}", areaId, state));
  helpButton->GetNode()->SetActive(!isCompleted);
  viewButton->GetNode()->SetActive(isCompleted);
  finishedRoot->SetActive(isCompleted);
  helpButton->OnInit(showing, [list, areaId] { list->Decorate(areaId); });
  viewButton->OnInit(showing, [list, areaId] { list->View(areaId); });
  helpButton->interactable = !locked;

  SetGreyness(locked ? 1 : 0);
  SetLockedLabels(locked);
  unlockLockAnimation->GetNode()->SetActive(locked);
  unlockLockAnimation->Play("lock", true);
  // A pooled card may have been released halfway through an animation, so its effects are switched
  // off here.
  for (const Ref<Node>& extra : {unlockLockAnimationBackEffect, unlockEffect, panelFinishEffect, arrowGOOnButton}) {
    extra->SetActive(false);
  }

  LoadPicture(*backgroundImage, state);
  // The before picture is loaded only for the card that will wipe it off: on any other card it would lie unseen over
  // the same picture or under nothing, and cost a room's picture of memory a card.
  const bool awaitsWipe = list->AreaAwaitingWipe() == areaId;
  backgroundImageOldVersionMask->GetNode()->SetActive(awaitsWipe);
  backgroundImageOldVersionMask->fillAmount = 1;
  if (awaitsWipe) LoadPicture(*backgroundImageOldVersionMask, "Before");

  // The second case holds while the player has yet to pick the new chapter: 4 is unlocked but the
  // operating area is still 3.
  const bool notChosenYet = list->ShowUnlockNewAreaAnim() || model.Data.DecorationOperatingAreaID == areaId - 1;
  if (areaId == model.DecorationAreaID() && notChosenYet) ShowArrowGO();
}

void DecorationPanel::OnRelease() {
  // The loads go first, so that none can hand a picture back after the sprites are cleared.
  showing.Cancel();
  currentAreaId = waitingCount = 0;
  backgroundImage->sprite = backgroundImageOldVersionMask->sprite = {};
}

void DecorationPanel::LoadPicture(Picture& target, std::string_view state) {
  // Counted before the load starts, so the card is already waiting if the picture comes at once. A
  // failure lowers the count as well and leaves the target's sprite alone. Chapter 3 asks for
  // "Area3_Before" or "Area3_After".
  ++waitingCount;
  VantorUtility::LoadAssetAsync(showing, fmt::format("Area{}_{}", currentAreaId, state),
                                [this, &target](Sprite loaded) {
                                  --waitingCount;
                                  if (loaded) target.sprite = std::move(loaded);
                                });
}

// Takes 0 for full colour to 1 for grey. At 0.5 the ink's red lies halfway between 0.596 and 0.5,
// at about 0.548.
void DecorationPanel::SetGreyness(float factor) {
  for (const Ref<Picture>& picture : grayscaleEffectList) {
    picture->material = factor > 0 ? Material{.shading = Shading::Grey, .amount = factor} : Material{};
  }
  chapterDescriptionText->Target()->color = kInk + (kLockedInk - kInk) * factor;
}

void DecorationPanel::SetLockedLabels(bool locked) {
  using enum MaterialPresetName;
  titleText->SetMaterialPreset(locked ? Btn_Grey : Title_Blue);
  helpBtnText->SetMaterialPreset(locked ? Btn_Grey : Btn_Green);
}

void DecorationPanel::ShowArrowGO() {
  arrowGOOnButton->SetActive(true);
  // Back to zero first, or an arrow stopped midway would bob from there.
  arrowGOOnButton->SetLocalPosition(Vec2(0));
  Tween(arrowGOOnButton).MoveYTo(60, 0.4f).SetLoops(kForever, LoopType::Yoyo).OwnedBy(showing);
}

Routine DecorationPanel::PlayLastChapterFinishAnim() {
  SoundExtension::PlayAudio("SFX_DecorateFinished");
  // The wipe and the effect both last a second, so the effect crosses from -416 to 416 while the
  // old picture disappears.
  Tween(backgroundImageOldVersionMask).FillTo(0, 1);
  unlockEffect->SetActive(true);
  unlockEffect->SetLocalPosition({-kPictureWidth / 2, 0});
  Tween(unlockEffect).MoveXTo(kPictureWidth / 2, 1);
  co_await Seconds(1.2f);

  unlockEffect->SetActive(false);
  panelFinishEffect->SetActive(true);
  // Runs beside the routine, which ends about 0.9 seconds after this point, slightly before the
  // effect is hidden.
  Delay(showing, 1, [this] { panelFinishEffect->SetActive(false); });
  // A punch returns to the scale it began with, so one that was cut short must not leave its scale
  // behind.
  bodyScaleTrans->scale = finishedRootScaleTrans->scale = Vec2(1);
  Tween(finishedRootScaleTrans).PunchScale(Vec2(0.05f, 0), 0.4f, 2);
  co_await Tween(bodyScaleTrans).PunchScale(0.1f, 0.4f, 2);
  co_await Seconds(0.5f);
}

void DecorationPanel::PlayRecentChapterUnlockAnim() {
  // The model must already count this chapter as unlocked, or the card would be set up as locked
  // again.
  InitializePanel(currentAreaId);
  Launch(showing, BreakLock());
}

Routine DecorationPanel::BreakLock() {
  using enum MaterialPresetName;
  // The title keeps its colour; only the card and its button were grey.
  SetGreyness(1);
  helpBtnText->SetMaterialPreset(Btn_Grey);
  // The set-up just before may have shown the arrow; it is held back until the colours are in.
  arrowGOOnButton->SetActive(false);
  unlockLockAnimationBackEffect->SetActive(true);
  unlockLockAnimation->GetNode()->SetActive(true);
  unlockLockAnimation->Play("active_lock");
  SoundExtension::PlayAudio("SFX_Help_Chapter_Unlock");
  co_await Seconds(0.6f);

  unlockLockAnimationBackEffect->SetActive(false);
  helpBtnText->SetMaterialPreset(Btn_Green);
  // The fade takes 0.3 of the 0.5 seconds waited below, so the arrow appears on a fully coloured
  // card.
  Tween(this).Value(1, 0, 0.3f, [this](float factor) { SetGreyness(factor); }).OwnedBy(showing);
  co_await Seconds(0.5f);
  arrowGOOnButton->SetActive(true);
}

}  // namespace pellor
