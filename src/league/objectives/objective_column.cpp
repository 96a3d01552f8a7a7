/*
 * Fills one row of the objectives list and handles its claim button. UpdateContent ties the row to
 * an id and shows either the countdown header or an objective, looked up in the daily or all-time
 * table according to the panel. A press on the button goes to the objective component first; if
 * the claim is accepted, the reward is saved, the tip is shown and the panel closes up the row.
 */
#include "league/objectives/objective_column.h"

#include "engine/core/time.h"
#include "engine/scene/screen.h"
#include "framework/localization/localization_component.h"
#include "framework/sound/sound_extension.h"
#include "league/objectives/objective_component.h"
#include "league/objectives/objective_panel.h"
#include "player/items/item_display.h"
#include "player/rewards/reward_manager.h"

namespace pellor {

PELLOR_COMPONENT(ObjectiveColumn);

namespace {

constexpr float kSlideSeconds = 0.2f;
// Negative, so the body runs 30 units past its resting place at 0 before it comes back.
constexpr float kSlideOvershoot = -30;
constexpr float kRewardAboveButton = 62;
constexpr float kRewardUnderCaption = -22;
/// Russian titles run to two long lines, which stand closer: by a fifth of the font's size.
constexpr float kRussianLineSpacing = -0.2f;

}  // namespace

void ObjectiveColumn::Bind(Binder& bind) {
  BIND(body, top, completedBgImage, rewardTitle, reward, objectiveImage, rewardImage, rewardText, titleText, progress,
       claimButton, clockBar);
}

void ObjectiveColumn::Initialize() {
  panel = node->GetComponentInParent<ObjectivePanel>();
  claimButton->OnInit(this, [this] { OnClaimButtonClick(); });
}

void ObjectiveColumn::UpdateContent(int objectiveId) {
  id = objectiveId;
  node->name = std::to_string(id);
  // The cell is reused for other items, so whatever scale and alpha the last one left are put back
  // first.
  node->scale = Vec2(1);
  node->alpha = 1;
  const ObjectiveData* objective = GameManager::Objective->GetData(id, panel->IsAllTime());
  top->SetActive(id == kHeader);
  body->SetActive(objective != nullptr);
  if (id == kHeader) {
    clockBar->OnReset();
    // Runs to midnight at the end of the present day.
    clockBar->StartCountdown(DateTime::Now().Date().AddDays(1));
  }
  if (!objective) return;
  // The row slides only when the panel hands out a delay for this id.
  if (const std::optional<float> delay = panel->TakeEntryDelay(id)) SlideIn(*delay);
  ShowObjective(*objective);
}

void ObjectiveColumn::Update() {
  if (top->ActiveSelf()) clockBar->OnUpdate(Time::Delta(), Time::UnscaledDelta());
}

void ObjectiveColumn::SlideIn(float delay) {
  Tween tween(body);
  // A slide left over from the cell's last item must end before the body is moved, or two tweens
  // would pull at the same position.
  tween.Kill();
  body->anchoredPosition.x = kReferenceSize.x;
  tween.Sequence()
      .Append(tween.AnchorMoveXTo(kSlideOvershoot, kSlideSeconds))
      .Append(tween.AnchorMoveXTo(0, kSlideSeconds))
      .SetDelay(delay)
      .OnComplete(panel, [this] { panel->OnEntryComplete(); });
}

void ObjectiveColumn::ShowObjective(const ObjectiveData& objective) {
  const ObjectiveComponent& objectives = *GameManager::Objective;
  objectiveImage->SetSprite(GetObjectiveIconAddress(objective.Type));
  InitTitleText(objective);
  progress->TotalNum = static_cast<float>(objective.TargetNum);
  progress->SetCurrentNum(static_cast<float>(objectives.GetObjectiveProgress(&objective, panel->IsAllTime())));

  const bool complete = objectives.CheckObjectiveCompleted(id, panel->IsAllTime());
  completedBgImage->SetActive(complete);
  claimButton->GetNode()->SetActive(complete);
  // A claim disables the button, and the cell may show another objective next, so it is enabled on
  // every fill.
  claimButton->interactable = true;
  rewardTitle->SetActive(!complete);

  const TotalItemData item = TotalItemData::FromInt(objective.RewardType);
  rewardImage->SetSprite(VantorUtility::GetRewardSpriteAddress(item));
  VantorExtension::SetItemText(rewardText.Get(), objective.RewardNum, item);
  // The icon and its amount are one centred row, so no kind of reward needs its own place for the icon.
  reward->anchoredPosition.y = complete ? kRewardAboveButton : kRewardUnderCaption;
}

void ObjectiveColumn::InitTitleText(const ObjectiveData& objective) {
  Text& title = *titleText->Target();
  const bool russian = GameManager::Localization->GetLanguage() == Language::Russian;
  // Font size 40 gives a spacing of -8. Other languages set 0 explicitly, since the cell's text
  // may still carry the Russian spacing.
  title.format.lineSpacing = russian ? kRussianLineSpacing * title.format.fontSize : 0;
  titleText->SetTerm(GetTitleTerm(objective.Type), {std::to_string(objective.TargetNum)});
}

void ObjectiveColumn::OnClaimButtonClick() {
  // Needs no null check: the claim refuses an id without data, and the method returns before the
  // pointer is used.
  const ObjectiveData* objective = GameManager::Objective->GetData(id, panel->IsAllTime());
  // The claim comes before the reward, so that only an accepted claim pays.
  if (!GameManager::Objective->OnObjectiveClaim(id, panel->IsAllTime())) return;
  // Disabled at once, so the button cannot be pressed again while the row closes up.
  claimButton->interactable = false;
  const TotalItemData item = TotalItemData::FromInt(objective->RewardType);
  RewardManager::Instance().SaveRewardData(item, objective->RewardNum, true);
  panel->ShowRewardTip({item, objective->RewardNum},
                       {claimButton->GetNode()->WorldPosition().x, reward->WorldPosition().y});
  panel->CloseUp(*this);
  SoundExtension::PlayAudio(SoundType::SFX_DecorationObjectFinished);
}

}  // namespace pellor
