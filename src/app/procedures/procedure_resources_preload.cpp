#include "app/procedures/procedure_resources_preload.h"

#include "app/features/features.h"
#include "app/procedures/procedure_editor.h"
#include "app/procedures/procedure_map_preload.h"
#include "app/procedures/procedure_skip_type.h"
#include "board/tiles/tile_item.h"
#include "engine/core/log.h"
#include "framework/data/data_node_component.h"
#include "framework/data/data_table_component.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "services/core/apps_flyer_component.h"
#include "services/core/firebase_component.h"

namespace pellor {
namespace {

constexpr float kTableTimeOut = 0.1f;
constexpr float kCloudTimeOut = 0.5f;

constexpr const char* kTables[] = {
    "DTShopPackageData",
    "DTBGID",
    "DTPropID",
    "DTTileID",
    "DTDecorateArea",
    "DTDecorateItem",
    "DTHelp",
    "DTLevelID",
    "DTLevelTypeID",
    "DTIdleDialogue",
    "DTLeaderBoardTaskData",
    "DTPersonRankTaskData",
    "RandomNamesConfig",
    "DTNormalTurntable",
    "DTNotificationData",
    "DTClimbBeanstalkTaskData",
    "DTClimbBeanstalkScheduleData",
    "DTTotalItemType",
};

}  // namespace

void ProcedureResourcesPreload::OnEnter() {
  splash = GameManager::UI->GetUIForm<SplashLoadingMenuManager>();
  preloadTaskPool.AddAgent();
  std::vector<std::string> tables;
  for (const char* table : kTables) {
    if (!GameManager::DataTable->HasDataTable(table)) tables.emplace_back(table);
  }
  // Those too large for a frame are parsed a part a frame from now on, ready by their turn, so that none stalls a frame
  // and the splash keeps its pace.
  GameManager::DataTable->ReadLargeAhead(tables);
  for (const std::string& table : tables) QueueTable(table);
  Queue({.startAction = [] { GameManager::AppsFlyer->Init(); }});
  Queue({.startAction = [] { GameManager::Firebase->InitFirebaseApp(); },
         .checkCompleteAction = [] { return GameManager::Firebase->IsInitRemoteConfig(); },
         .timeOut = kCloudTimeOut});
  // A read that outlasted its task is still under way, and the player's data needs the tables.
  Queue({.checkCompleteAction = [this] { return tablesBeingRead.empty(); },
         .completeAction = [] { GameManager::PlayerData->Init(); }});
  // Behind the splash rather than in the first frame of a level; it counts on the bar like the others.
  Queue({.startAction = TileItem::ReserveTiles});
  Queue({.startAction = ServicesFeature::InitAds});
  // The last two run behind a full bar.
  totalTaskCount = preloadTaskPool.WaitingTaskCount();
  Queue({.startAction = ObjectivesFeature::Initialize});
  Queue({.startAction = ServicesFeature::InitNotifications});
}

void ProcedureResourcesPreload::QueueTable(const std::string& name) {
  const auto read = [this, name] {
    tablesBeingRead.insert(name);
    GameManager::DataTable->ReadData(visit, name, [this, name](bool success) {
      Log::Info("Read {0} {1}", name, success ? "success" : "fail");
      tablesBeingRead.erase(name);
    });
  };
  Queue({.startAction = read,
         .checkCompleteAction = [this, name] { return !tablesBeingRead.contains(name); },
         .timeOut = kTableTimeOut});
}

void ProcedureResourcesPreload::Queue(ConditionTriggerTask task) {
  task.failAction = [this] { CountFinishedTask(); };
  task.completeAction = [this, complete = std::move(task.completeAction)] {
    CountFinishedTask();
    Invoke(complete);
  };
  preloadTaskPool.AddTask(std::move(task));
}

void ProcedureResourcesPreload::CountFinishedTask() {
  ++finishedTaskCount;
  if (splash) splash->SetTargetValue(static_cast<float>(finishedTaskCount) / static_cast<float>(totalTaskCount));
}

void ProcedureResourcesPreload::OnUpdate(float, float realElapseSeconds) {
  preloadTaskPool.Update(realElapseSeconds);
  if (preloadTaskPool.WorkingAgentCount() > 0 || preloadTaskPool.WaitingTaskCount() > 0) return;
  if (splash && !splash->CheckSliderAnimComplete()) return;
  if (GameManager::DataNode->GetData<bool>(kOpenLevelEditor)) return fsm->ChangeState<ProcedureEditor>();
  fsm->SetData(kSkipTypeSlot, ProcedureSkipType::MenuToMap);
  fsm->ChangeState<ProcedureMapPreload>();
}

void ProcedureResourcesPreload::OnLeave() {
  preloadTaskPool.Shutdown();
  totalTaskCount = finishedTaskCount = 0;
}

}  // namespace pellor
