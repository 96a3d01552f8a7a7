#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/ui/slider.h"
#include "framework/flow/process_component.h"
#include "framework/ui/center_form.h"
#include "map/decoration/decorating/decoration_operation_slider.h"
#include "map/decoration/decorating/unlock_decoration_item_btn.h"
#include "map/decoration/room/decoration_bg_dialog_bubble.h"
#include "map/idle_finger.h"
#include "player/slots/item_prompt_box.h"

namespace pellor {

/// The decorating screen, where stars are spent. It lies over the room with a button on each item on offer, and queues
/// the story, the guide and the celebration as they fall due.
class DecorationOperationPanel final : public CenterForm {
 public:
  /// While any of these holds, the screen ignores its buttons and the back key.
  enum InAnimReason {
    StarFlyTillShinningFly = 1,
    StoryPanel = 2,
    Guide = 4,
    AreaComplete = 8,
    OpenDecorationViewPanel = 16,
  };

  bool InAnim() const { return inAnimValue != 0; }
  void RegisterInAnimReason(InAnimReason reason) { inAnimValue |= reason; }
  void UnregisterInAnimReason(InAnimReason reason) { inAnimValue &= ~reason; }
  void ClearInAnimValue() { inAnimValue = 0; }

  void RefreshDisplay();
  /// Flies a star for each one paid, as far as there are star objects, and at least one.
  void PlayStarFlyingAnim(int starCount, Vec2 target, Action onLastArrival, Action onOtherArrival);
  /// Flies a shine from a finished item into the bar, refreshes, and frees the screen for the next.
  void CountDecoratedItem(Vec2 from);
  /// Sweeps, and then shines, over `canvasPoint`: the middle of the wall or floor being restored.
  void PlayBroomAnim(Owner owner, Vec2 canvasPoint, Action onAnimFinished);
  void PlayBgUpgradeEffect();
  void PlayDialogBubble(std::string_view term, const ClickToPlayDialog& speaker) {
    dialogBubble->ShowTalk(term, speaker);
  }
  void HideDialogBubble() { dialogBubble->Hide(); }

  void OnShow(const UserData& userData = {}) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnEscapeBtnClicked() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void BindUnlessBusy(DelayButton& button, void (DecorationOperationPanel::*action)());
  void Close();
  void OpenChapterList();
  void PreviewChest();
  void HideBubbles();

  void ShowUnlockBtn();
  /// Puts the buttons back over their items, which a story's zoom has moved.
  void RefreshUnlockBtnPos();
  void UpdateProgressBar();
  /// Where the idle finger points, in the first chapter only.
  Node* CheapestButton() const;
  Routine FlyStar(Ref<Node> star, float delay, Vec2 target, Action onArrival);
  Routine PlayShinningFlyAnim(Vec2 from);

  void QueueDueSteps();
  void QueueOnce(ProcessType step, int priority, Action start);
  void ShowStory();
  void ShowHelpGuide();
  void ShowAreaComplete();
  void EndStep(ProcessType step, InAnimReason reason);

  Ref<DelayButton> closeBtn, chestButton, chooseChapterBtn;
  Ref<Node> unlockDecorationItemBtnTemplate, unlockBtnRoot;
  /// By slot.
  std::vector<Ref<UnlockDecorationItemBtn>> unlockBtnList;
  Ref<Slider> progressSlider;
  Ref<DecorationOperationSlider> operationSlider;
  Ref<Text> progressText;
  std::vector<Ref<Node>> starFlyObjects;
  Ref<Node> starFlyStartTrans, shinningFlyObject;
  Ref<ItemPromptBox> itemPromptBox;
  Ref<Skeleton> broomAnimation;
  Ref<DecorationBGDialogBubble> dialogBubble;
  Ref<IdleFinger> idleFinger;
  int inAnimValue = 0;
};

}  // namespace pellor
