#include "league/objectives/objective_entrance.h"

#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "framework/ui/game_ui_component.h"
#include "league/objectives/objective_component.h"
#include "player/records/player_behavior_model.h"
#include "widgets/guides/common_guide_menu.h"

namespace pellor {

PELLOR_COMPONENT(ObjectiveEntrance);

namespace {

/// In world units: the middle of the home screen's left column.
constexpr float kRestingX = -435.0f / 960;

void EndGuideStep() { GameManager::Process->EndProcess(ProcessType::ShowObjectiveGuide); }

}  // namespace

void ObjectiveEntrance::Bind(Binder& bind) { BIND(button, warningIcon); }

void ObjectiveEntrance::Awake() {
  Instance = this;
  GameManager::Event->Subscribe(this, CommonEventType::Objective, [this] { RefreshWarningIcon(); });
}

void ObjectiveEntrance::RefreshWarningIcon() {
  warningIcon->SetActive(GameManager::Objective->HasCompleted(false) || GameManager::Objective->HasCompleted(true));
}

void ObjectiveEntrance::ShowGuide() {
  PlayerBehaviorModel& behavior = PlayerBehaviorModel::Instance();
  if (!GameManager::Objective->CheckObjectiveUnlock() || behavior.HasShownObjectiveGuide()) return EndGuideStep();

  button->interactable = false;
  const auto onFailed = [this] {
    button->interactable = true;
    EndGuideStep();
  };
  const auto onShown = [this, &behavior, onFailed](CommonGuideMenu& guide) {
    // Only this button leads out of the guide, and another screen may have covered it meanwhile.
    if (!node->ActiveInHierarchy()) {
      guide.Hide();
      return onFailed();
    }
    button->interactable = true;
    behavior.RecordObjectiveGuide();
    guide.LiftUntilTapped(button.Get());
    guide.SetText("Objective.Tap here to the Task system");
    guide.tipBox->SetOkButton(false);
    // The column may still be sliding in, and a lifted button no longer follows it.
    const Vec2 place{kRestingX, node->WorldPosition().y};
    node->SetWorldPosition(place);
    guide.ShowGuideArrow(place + Vec2(0.3f, 0), place + Vec2(0.45f, 0), PromptBoxShowDirection::Left);
    guide.tipBox->GetNode()->SetWorldPosition({0, place.y - 0.3f});
    guide.OnShow();
  };
  GameManager::UI->ShowUIForm<CommonGuideMenu>(this, onShown, onFailed);
}

}  // namespace pellor
