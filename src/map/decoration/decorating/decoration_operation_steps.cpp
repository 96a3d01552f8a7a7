/// The map steps that the decorating screen queues: the story, the first-time guide and the celebration.

#include <algorithm>

#include "map/decoration/decorating/decoration_operation_panel.h"
#include "map/decoration/decoration_model.h"
#include "map/story/story_panel.h"
#include "player/records/player_behavior_model.h"
#include "player/records/story_model.h"
#include "widgets/guides/finger_guide_menu.h"

namespace pellor {
namespace {

constexpr int kStoryPriority = 80;
constexpr int kGuidePriority = 60;
constexpr int kCompletionPriority = 20;

// The number of finished items serves as the story's step, so finishing another item leads to
// another key.
StoryKey CurrentStory() {
  DecorationModel& model = DecorationModel::Instance();
  return {model.GetDecorationOperatingAreaID(), model.GetOperatingAreaFinishDecortionCount()};
}

bool IsStoryDue() {
  const auto [chapter, step] = CurrentStory();
  return !StoryModel::Instance().IsHaveShowStory(chapter, step) && DTHelp::Get().IsShowStory(chapter, step);
}

// The flag keeps a celebration under way from being queued again while its chest is still untaken.
bool IsCelebrationDue() {
  DecorationModel& model = DecorationModel::Instance();
  return model.IsChestWaiting(model.GetDecorationOperatingAreaID()) && !model.inAreaCompleteAnim;
}

bool IsAnyStepPlaying() {
  const auto step = GameManager::Process->GetProcessInfo(GameManager::Process->CurrentProcessName().c_str());
  return step && step->processStatus == ProcessStatus::Playing;
}

}  // namespace

// Can be called repeatedly: a step that is already registered is passed over, and the queue is set
// going only when no step is playing.
void DecorationOperationPanel::QueueDueSteps() {
  if (!Running()) return;
  if (IsStoryDue()) QueueOnce(ProcessType::ShowStoryPanel, kStoryPriority, [this] { ShowStory(); });
  if (!PlayerBehaviorModel::Instance().HasShownHelpSecondGuide()) {
    QueueOnce(ProcessType::ShowGuide, kGuidePriority, [this] {
      // Held from here and not from the menu's arrival, so taps during the 0.3 seconds before it
      // are ignored too.
      RegisterInAnimReason(Guide);
      Delay(opening, 0.3f, [this] { ShowHelpGuide(); });
    });
  }
  if (IsCelebrationDue()) {
    QueueOnce(ProcessType::DecorationUpdateProgressBar, kCompletionPriority, [this] { ShowAreaComplete(); });
  }
  if (!IsAnyStepPlaying()) GameManager::Process->ExecuteProcess();
}

void DecorationOperationPanel::QueueOnce(ProcessType step, int priority, Action start) {
  if (!GameManager::Process->GetProcessInfo(step)) GameManager::Process->Register(opening, step, priority, start);
}

void DecorationOperationPanel::EndStep(ProcessType step, InAnimReason reason) {
  UnregisterInAnimReason(reason);
  GameManager::Process->EndProcess(step);
}

void DecorationOperationPanel::ShowStory() {
  RegisterInAnimReason(StoryPanel);
  const Action done = [this] {
    dialogBubble->Hide();
    RefreshUnlockBtnPos();
    EndStep(ProcessType::ShowStoryPanel, StoryPanel);
  };
  // The key is read at this point, so it reflects the items finished by now. `done` goes in both
  // as the story's hide action and as a callback of the call itself, so either route lifts the
  // hold.
  GameManager::UI->ShowUIForm(
      "StoryPanel", this, [this, done](UIForm& story) { story.SetHideAction(this, done); }, done, CurrentStory());
}

void DecorationOperationPanel::ShowHelpGuide() {
  const Action done = [this] { EndStep(ProcessType::ShowGuide, Guide); };
  const auto offered = std::ranges::find_if(unlockBtnList, [](const auto& button) { return button->Running(); });
  // With no button to point at, the step must still end, or the Guide hold would stay and the
  // buttons would go on ignoring taps.
  if (offered == unlockBtnList.end()) return done();

  const auto pointAtButton = [this, done, button = (*offered)->delayButton](FingerGuideMenu& guide) {
    guide.finger->GetNode()->SetWorldPosition(button->GetNode()->WorldPosition() - Vec2(0, 0.05f));
    guide.SetText("Story.Guide.Tap here to restore her home");
    guide.tipBox->SetOkButton(false);
    guide.AutoHide = false;
    guide.SetGuideImageVisibility(true);
    // Recording waits for this callback, so merely showing the guide does not count it as done.
    guide.LiftUntilTapped(button.Get(), this, [] { PlayerBehaviorModel::Instance().RecordHelpSecondGuide(); });
    guide.SetHideAction(this, done);
    // Above the middle of the screen, where it would hide the first item's button.
    guide.OnShow(Vec2(0, 420));
    // The hold has to go while the guide is still up, because the lifted button checks InAnim and
    // would ignore the very tap asked for. `done` clears the same bit again, which changes
    // nothing.
    Delay(opening, 0.1f, [this] { UnregisterInAnimReason(Guide); });
  };
  GameManager::UI->ShowUIForm<FingerGuideMenu>(this, pointAtButton, done);
}

void DecorationOperationPanel::ShowAreaComplete() {
  // Checked again, since the chest may have been taken between queuing and starting; then the step
  // just ends.
  if (IsCelebrationDue()) {
    DecorationModel::Instance().inAreaCompleteAnim = true;
    RegisterInAnimReason(AreaComplete);
    GameManager::UI->ShowUIForm("DecorationAreaCompleteMenu", this, {}, [this] {
      DecorationModel::Instance().inAreaCompleteAnim = false;
      UnregisterInAnimReason(AreaComplete);
    });
  }
  // The step does not wait for the menu to close. From here the AreaComplete hold and the flag
  // guard the celebration.
  GameManager::Process->EndProcess(ProcessType::DecorationUpdateProgressBar);
}

}  // namespace pellor
