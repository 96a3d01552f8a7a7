/*
 * Builds up to three map forms out of sight and then shows them together. OnEnter lists their
 * names in `preloading`, each form takes its own name out when it is ready or has failed, and
 * OnUpdate holds until the list is empty and the splash, if there is one, is done with its film. A
 * form that never reports back stops holding things up after ten seconds.
 */
#include "app/procedures/procedure_map_preload.h"

#include "app/features/features.h"
#include "app/procedures/procedure_map.h"
#include "app/screens/splash_loading_menu_manager.h"
#include "engine/core/log.h"
#include "framework/tasks/task_component.h"

namespace pellor {
namespace {

constexpr std::string_view kBackground = "MapMainBGPanel";
constexpr std::string_view kRoom = "MapDecorationBGPanel";
constexpr std::string_view kHome = "MapTopPanelManager";

/// Past this the map opens with whatever is ready, rather than never.
constexpr float kPatienceSeconds = 10;

}  // namespace

void ProcedureMapPreload::OnEnter() {
  Log::Catching("Starting the live events", [] {
    GameManager::Task->OnInit([] {
      LeagueFeature::CreateTaskManagers();
      ClimbFeature::CreateTaskManager();
    });
  });
  Log::Catching("Scheduling notifications", ServicesFeature::ScheduleNotifications);

  // Built ahead too, or the room would stand before a void for a frame or two.
  if (!GameManager::UI->HasUIForm(kBackground)) Preload(kBackground);
  Preload(kRoom);
  Preload(kHome);
  // Taking the list also empties it, which is what lets OnUpdate go on. If every form was ready in
  // time, nothing is logged.
  Delay(visit, kPatienceSeconds, [this] {
    for (std::string_view name : std::exchange(preloading, {})) Log::Error("{0} never became ready", name);
  });
}

// The list and the callbacks keep the view, not a copy of the text, so the name must outlive them,
// as the constants above do.
void ProcedureMapPreload::Preload(std::string_view formName) {
  // Listed before the request, so that a `done` called during the request finds the name to erase.
  preloading.push_back(formName);
  const Action done = Guarded(visit, [this, formName] { std::erase(preloading, formName); });
  const bool requested = GameManager::UI->CreateUIForm(formName, visit, [formName, done](UIForm* form) {
    if (!form) return done();
    try {
      UIGroup* group = GameManager::UI->GetUIGroup(form->UIType);
      form->SetGroup(group);
      group->Refresh();
      form->Init(group, {}, done);
    } catch (const std::exception& failure) {
      Log::Error("Preloading {0} failed: {1}", formName, failure.what());
      done();
    }
  });
  if (!requested) done();
}

void ProcedureMapPreload::OnUpdate(float, float) {
  GameUIComponent& ui = *GameManager::UI;
  const auto* splash = ui.GetUIForm<SplashLoadingMenuManager>();
  if (!preloading.empty() || (splash && !splash->LogoShowVideoComplete())) return;

  // Hiding comes first, or it would take the map's own forms away again.
  ui.HideAllUIForm();
  for (std::string_view name : {kRoom, kHome, kBackground}) ui.ShowUIForm(name);
  ui.ShowReadyForms();
  fsm->ChangeState<ProcedureMap>();
}

}  // namespace pellor
