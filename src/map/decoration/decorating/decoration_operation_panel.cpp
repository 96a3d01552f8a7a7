/*
 * Runs the screen on which the player decorates a chapter's room: a button for each open item, the
 * progress bars and the flying stars, broom and glow that accompany a purchase. Model events and
 * the glow's arrival end in RefreshDisplay, which redraws buttons and progress and queues the
 * steps that are due. The in-anim reasons serve as a shared lock that the taps, the back key and
 * the pointing finger check. Routines belong to the opening, so OnRelease has to tidy whatever
 * they left halfway.
 */
#include "map/decoration/decorating/decoration_operation_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/events/event_component.h"
#include "framework/resources/object_pool_component.h"
#include "framework/sound/auto_play_sound.h"
#include "framework/sound/sound_extension.h"
#include "map/decoration/decoration_model.h"
#include "map/decoration/room/map_decoration_bg_panel.h"
#include "player/records/player_behavior_model.h"

namespace pellor {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kStarInterval = 0.1f;

/// Mutes or resumes the room's looping sounds.
void ChangeHelpSE(bool mute) {
  const MapDecorationBGPanel* room = MapDecorationBGPanel::Find();
  if (!room) return;
  for (AutoPlaySound* sound : room->GetNode()->GetComponentsInChildren<AutoPlaySound>()) {
    mute ? sound->MuteSound() : sound->ResumeSound();
  }
}

void PutAway(Node* flier) {
  // Stopped before it is hidden, or the tween would go on moving it into its next use.
  Tween(flier).Kill();
  flier->SetActive(false);
}

}  // namespace

PELLOR_COMPONENT(DecorationOperationPanel);

void DecorationOperationPanel::Bind(Binder& bind) {
  CenterForm::Bind(bind);
  BIND(closeBtn, chestButton, chooseChapterBtn, unlockDecorationItemBtnTemplate, unlockBtnRoot, progressSlider,
       operationSlider, progressText, starFlyObjects, starFlyStartTrans, shinningFlyObject, itemPromptBox,
       broomAnimation, dialogBubble, idleFinger);
  // Asked through a callback, so the finger gets the choice that fits the present buttons and
  // costs.
  idleFinger->chooseTarget = [this] { return CheapestButton(); };
}

void DecorationOperationPanel::OnInit(const UserData& userData) {
  EventComponent& events = *GameManager::Event;
  events.Subscribe<ChangeDecorationAreaEventArgs>(opening, [this](const auto&) { RefreshDisplay(); });
  events.Subscribe<DecorationAreaBuiltEventArgs>(opening, [this](const auto&) { RefreshDisplay(); });
  // Lifts the AreaComplete reason, which keeps the screen busy until the chest has been collected.
  events.Subscribe<DecorationChestCollectedEventArgs>(opening,
                                                      [this](const auto&) { UnregisterInAnimReason(AreaComplete); });
  events.Subscribe(opening, CommonEventType::DecorationScaleUp, [this] { unlockBtnRoot->SetActive(false); });
  events.Subscribe(opening, CommonEventType::DecorationScaleDown, [this] { unlockBtnRoot->SetActive(true); });

  // Reasons left by the last opening are dropped, since the routines that would have lifted them
  // ended with it.
  inAnimValue = 0;
  BindUnlessBusy(*closeBtn, &DecorationOperationPanel::Close);
  BindUnlessBusy(*chooseChapterBtn, &DecorationOperationPanel::OpenChapterList);
  BindUnlessBusy(*chestButton, &DecorationOperationPanel::PreviewChest);
  // An earlier opening may have ended between the two scale events, with the buttons still hidden.
  unlockBtnRoot->SetActive(true);
  HideBubbles();
  // Undoes the muting that OnRelease does.
  ChangeHelpSE(false);
  CenterForm::OnInit(userData);
}

void DecorationOperationPanel::OnShow(const UserData& userData) {
  CenterForm::OnShow(userData);
  ShowUnlockBtn();
  UpdateProgressBar();
  // A step may open a form over this one, which must not happen while the group is still revealing it.
  Defer(opening, [this] { QueueDueSteps(); });
}

void DecorationOperationPanel::OnRelease() {
  ChangeHelpSE(true);
  for (const Ref<UnlockDecorationItemBtn>& button : unlockBtnList) button->OnRelease();
  for (const Ref<Node>& star : starFlyObjects) PutAway(star.Get());
  PutAway(shinningFlyObject.Get());
  // A broom still active means that its end callback never ran, so the room is told to finish its
  // upgrade here instead.
  if (broomAnimation->GetNode()->ActiveSelf()) {
    broomAnimation->GetNode()->SetActive(false);
    if (auto* room = MapDecorationBGPanel::Find()) room->FinishUpgradeAnims();
  }
  itemPromptBox->OnRelease();
  idleFinger->OnRelease();
  CenterForm::OnRelease();
}

void DecorationOperationPanel::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  CenterForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // A touch anywhere puts the bubbles away, whatever it goes on to hit.
  if (Input::Instance().TouchBegan()) HideBubbles();
}

void DecorationOperationPanel::OnEscapeBtnClicked() {
  if (InAnim()) return;
  HideBubbles();
  Close();
}

void DecorationOperationPanel::BindUnlessBusy(DelayButton& button, void (DecorationOperationPanel::*action)()) {
  // The lock is tested at the tap and not when the button is bound, so one binding serves the
  // whole opening.
  button.OnInit(opening, [this, action] {
    if (!InAnim()) (this->*action)();
  });
}

void DecorationOperationPanel::Close() {
  Hide();
  GameManager::UI->ShowUIForm("MapTopPanelManager");
  if (auto* room = MapDecorationBGPanel::Find()) room->ChangeAllDecorationObjectPartToNormalMaterial();
}

void DecorationOperationPanel::OpenChapterList() {
  // Held until the list is shown or has failed to open, so a second tap can't ask for it twice.
  RegisterInAnimReason(OpenDecorationViewPanel);
  const Action done = [this] { UnregisterInAnimReason(OpenDecorationViewPanel); };
  GameManager::UI->ShowUIForm(
      "DecorationViewPanel", opening, [done](UIForm&) { done(); }, done, true);
}

void DecorationOperationPanel::PreviewChest() {
  std::vector<ItemData> chest =
      DTDecorateArea::Get().GetChest(DecorationModel::Instance().GetDecorationOperatingAreaID());
  if (chest.empty()) return;
  // The size is read before Init, which takes the vector away. Four items use -187 and five use
  // -251.
  itemPromptBox->triangelOffset = chest.size() <= 4 ? -187 : -251;
  itemPromptBox->Init(std::move(chest));
  itemPromptBox->ShowPromptBox(PromptBoxShowDirection::Down, chestButton->GetNode()->WorldPosition());
}

void DecorationOperationPanel::HideBubbles() {
  itemPromptBox->HidePromptBox();
  dialogBubble->Hide();
}

void DecorationOperationPanel::RefreshDisplay() {
  // A covered screen catches up when it is revealed.
  if (!Running()) return;
  ShowUnlockBtn();
  UpdateProgressBar();
  QueueDueSteps();
}

void DecorationOperationPanel::ShowUnlockBtn() {
  std::vector<Vec2> positions;
  // Without a finished room there are no positions, and the loop below then hides every button.
  if (auto* room = MapDecorationBGPanel::Find(); room && room->CheckInitComplete()) {
    room->ChangeAllDecorationObjectPartMaterial();
    room->HideDialogBubble();
    positions = room->GetAllUnlockBtnPosition();
  }
  // Buttons are added but never removed: with 3 made and 5 positions, UnlockBtn3 and UnlockBtn4
  // are cloned and the rest reused.
  while (unlockBtnList.size() < positions.size()) {
    Node* button = unlockDecorationItemBtnTemplate->Clone(unlockBtnRoot.Get());
    button->name = fmt::format("UnlockBtn{}", unlockBtnList.size());
    unlockBtnList.emplace_back(button->GetComponent<UnlockDecorationItemBtn>());
  }

  DecorationModel& model = DecorationModel::Instance();
  const int chapter = model.GetDecorationOperatingAreaID();
  for (int slot = 0; slot < std::ssize(unlockBtnList); ++slot) {
    UnlockDecorationItemBtn& button = *unlockBtnList[slot];
    // A slot past the last position has no item, which hides a button left from a chapter with
    // more of them.
    const DecorateItem* item = slot < std::ssize(positions) ? model.GetTargetDecorationItem(chapter, slot) : nullptr;
    button.GetNode()->SetActive(item && model.GetTargetDecorationItemIsUnlocked(*item));
    if (!item) continue;
    button.Init(chapter, slot, this);
    button.GetNode()->SetWorldPosition(positions[slot]);
  }
}

void DecorationOperationPanel::RefreshUnlockBtnPos() {
  // Just moves the buttons, without changing which are shown. The two counts may differ until
  // ShowUnlockBtn next runs, so the loop stops at the smaller.
  const auto* room = MapDecorationBGPanel::Find();
  const std::vector<Vec2> positions = room ? room->GetAllUnlockBtnPosition() : std::vector<Vec2>();
  for (size_t slot = 0; slot < std::min(positions.size(), unlockBtnList.size()); ++slot) {
    unlockBtnList[slot]->GetNode()->SetWorldPosition(positions[slot]);
  }
}

void DecorationOperationPanel::UpdateProgressBar() {
  DecorationModel& model = DecorationModel::Instance();
  const int total = model.GetTargetAreaMaxDecorationCount(model.GetDecorationOperatingAreaID());
  const int finished = model.GetOperatingAreaFinishDecortionCount();
  // 3 of 8 gives 0.375; a chapter with no items counts as full, which also avoids dividing by
  // zero.
  progressSlider->SetValue(total > 0 ? static_cast<float>(finished) / static_cast<float>(total) : 1);
  if (Node* fill = progressSlider->Fill()) fill->SetActive(finished != 0);
  operationSlider->SetSliderValue(finished, total);
  progressText->SetText(fmt::format("{}/{}", finished, total));
}

// Null means that the finger has nothing to point at: while busy, past the first chapter or before
// the second help guide has been shown. Buttons that aren't running or cost nothing are passed
// over, and a tie goes to the earlier slot, so costs 3, 1, 1 choose the second button.
Node* DecorationOperationPanel::CheapestButton() const {
  if (InAnim() || DecorationModel::Instance().GetDecorationOperatingAreaID() > 1) return nullptr;
  if (!PlayerBehaviorModel::Instance().HasShownHelpSecondGuide()) return nullptr;
  const UnlockDecorationItemBtn* cheapest = nullptr;
  for (const Ref<UnlockDecorationItemBtn>& button : unlockBtnList) {
    if (!button->Running() || button->StarCost() <= 0) continue;
    if (!cheapest || button->StarCost() < cheapest->StarCost()) cheapest = button.Get();
  }
  return cheapest ? cheapest->GetNode() : nullptr;
}

void DecorationOperationPanel::PlayStarFlyingAnim(int starCount, Vec2 target, Action onLastArrival,
                                                  Action onOtherArrival) {
  // At least one star flies, so onLastArrival is launched even for a count of 0; a count above the
  // number of star nodes is cut to that number.
  const int count = std::clamp(starCount, 1, static_cast<int>(starFlyObjects.size()));
  for (int index = 0; index < count; ++index) {
    // The stars leave 0.1 seconds apart and fly equally long, so the last to leave lands last: the
    // third of three leaves at 0.2 and lands at 0.7.
    const Action& onArrival = index == count - 1 ? onLastArrival : onOtherArrival;
    Launch(opening, FlyStar(starFlyObjects[index], static_cast<float>(index) * kStarInterval, target, onArrival));
  }
}

// Takes its arguments by value because it outlives the loop that launches it; a reference to the
// callback would dangle after the first wait.
Routine DecorationOperationPanel::FlyStar(Ref<Node> star, float delay, Vec2 target, Action onArrival) {
  star->SetWorldPosition(starFlyStartTrans->WorldPosition());
  star->SetActive(true);
  co_await Tween(star).WorldMoveTo(target, kFlightSeconds).SetDelay(delay);
  SoundExtension::PlayAudio("SFX_itemget");
  // Hidden before the callback, so the star is already put away if the callback changes the
  // screen.
  star->SetActive(false);
  onArrival();
}

void DecorationOperationPanel::CountDecoratedItem(Vec2 from) { Launch(opening, PlayShinningFlyAnim(from)); }

Routine DecorationOperationPanel::PlayShinningFlyAnim(Vec2 from) {
  shinningFlyObject->SetWorldPosition(from);
  shinningFlyObject->SetActive(true);
  const Vec2 destination = operationSlider->GetShinningFlyDestinationPosition();
  co_await Tween(shinningFlyObject).WorldMoveTo(destination, kFlightSeconds);
  // The progress changes as the glow reaches the bar. The busy reason is lifted 0.1 seconds later,
  // and the glow stays visible for another 0.2 while taps already work.
  RefreshDisplay();
  co_await Seconds(0.1f);
  UnregisterInAnimReason(StarFlyTillShinningFly);
  co_await Seconds(0.2f);
  shinningFlyObject->SetActive(false);
}

void DecorationOperationPanel::PlayBroomAnim(Owner owner, Vec2 canvasPoint, Action onAnimFinished) {
  SoundExtension::PlayAudio("SFX_sweeping_broom");
  broomAnimation->GetNode()->SetActive(true);
  broomAnimation->GetNode()->SetCanvasPosition(canvasPoint);
  // Bound to the opening; if the screen closes first, OnRelease hides the broom and settles the
  // room.
  broomAnimation->Play("idle", opening, [this, owner, onAnimFinished] {
    broomAnimation->GetNode()->SetActive(false);
    // The broom is hidden in either case, but an owner that has gone gets neither callback nor
    // sound.
    if (!owner.Alive()) return;
    Invoke(onAnimFinished);
    SoundExtension::PlayAudio("SFX_DecorateFinished");
  });
}

void DecorationOperationPanel::PlayBgUpgradeEffect() {
  // Appears where the broom was last placed, so it relies on PlayBroomAnim having set that
  // position.
  GameManager::ObjectPool->SpawnWithRecycle(opening, "decorate_chapter_glow", "TileItemDestroyEffectPool", 2,
                                            broomAnimation->GetNode()->WorldPosition(), node);
}

}  // namespace pellor
