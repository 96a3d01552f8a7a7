/*
 * Sets up the game and drives it. The constructor builds the engine and the platform, `Launch`
 * adds the components, joins them through hooks and starts the first procedure, and `Tick` moves
 * everything on by one frame. The order in `Launch` matters, because the hooks and features reach
 * components through `GameManager` and need them added first.
 */
#include "app/game.h"

#include "app/back_key.h"
#include "app/features/features.h"
#include "app/procedures/procedure_editor.h"
#include "app/procedures/procedure_launch.h"
#include "framework/constant.h"
#include "framework/data/data_node_component.h"
#include "framework/events/event_component.h"
#include "framework/framework.h"
#include "framework/ui/game_ui_component.h"
#include "platform/storage/preferences.h"
#include "player/data/player_data_component.h"
#include "player/records/player_behavior_model.h"
#include "services/core/apps_flyer_component.h"
#include "services/core/firebase_component.h"
#include "services/core/system_info_manager.h"
#include "services/core/vantor_vibrator.h"
#include "widgets/guides/game_play_guide.h"
#include "widgets/helpers/vantor_utility.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {
namespace {

constexpr float kWeakDeviceReleaseInterval = 1;
constexpr std::string_view kCannotSave = "Common.Progress cannot be saved";

void ConnectWidgets() {
  VantorUtility::Hooks& hooks = VantorUtility::Hooks::Instance();
  hooks.vibrate = [](EVibatorType type) {
    // A request to vibrate is dropped when there is no player data yet, when the player has muted
    // shaking, or on a low-performance device.
    const PlayerDataComponent* player = GameManager::PlayerData.Get();
    if (player && !player->ShakeMuted() && !SystemInfoManager::IsLowPerformanceMachine()) {
      VantorVibrator::PlayerVibrator(type);
    }
  };
  GameManager::Event->Subscribe<GamePlayGuide::Shown>(
      GameManager::Event, [](GamePlayGuide::Shown) { PlayerBehaviorModel::Instance().RecordGamePlayGuide(); });
  // Play goes on on a full disk, and saving keeps trying; the player is told once that progress waits to be saved.
  Preferences::Instance().onSavingFailed.Add(
      GameManager::UI, [](const std::string&) { UIExtension::ShowWeakHint(std::string(kCannotSave)); });
  hooks.onLoadCallbackError = [](const std::string& address) {
    GameManager::Firebase->RecordMessageByEvent(Constant::AnalyticsEvent::LoadAsset_CompleteError,
                                                {{"assetAddress", address}});
  };
}

}  // namespace

// The class declares the engine before the platform, so it is built first, whatever the order of
// this list.
Game::Game(const GameOptions& options) : engine(options.engine), platform(MakeSingleton<Platform>(options.platform)) {}

void Game::Launch() {
  AddFrameworkComponents();
  GameManager::Add(GameManager::PlayerData);
  GameManager::Add(GameManager::Firebase);
  GameManager::Add(GameManager::AppsFlyer);
  ConnectWidgets();
  GameManager::UI->onBackKey = HandleBackKey;
  // Other devices keep the interval that the UI component came with.
  if (SystemInfoManager::IsLowPerformanceMachine()) GameManager::UI->AutoReleaseInterval = kWeakDeviceReleaseInterval;

  ServicesFeature::Install();
  ObjectivesFeature::Install();
  MapFeature::Install();

  // Stays last, since the launch procedure uses the player's data, the UI and the localisation as
  // soon as it is entered.
  GameManager::Procedure->StartProcedure<ProcedureLaunch>();
}

void Game::LaunchEditor() {
  Launch();
  // Stored after `Launch`, which adds the components. That is still in time, because the launch
  // procedure does not read the flag and moves on only in its update.
  GameManager::DataNode->SetData(kOpenLevelEditor, true);
}

void Game::Tick(float realSeconds) {
  platform.Update(realSeconds);
  Engine::StepEnded("platform");
  engine.Tick(realSeconds);
  // Has to follow the engine's tick: saving happens here, and done earlier it would leave this
  // frame's changes for the next.
  platform.EndFrame();
  Engine::StepEnded("saving");
}

}  // namespace pellor
