#include "app/procedures/procedure_editor.h"
#include "board/play/pellor_panel.h"
#include "board/popups/game_quit_panel.h"
#include "board/popups/game_setting_panel.h"
#include "drive/board_player.h"
#include "drive/samples.h"
#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"

namespace pellor {
namespace {

constexpr int kSampleLevel = 27;
constexpr float kFallInSeconds = 2.5f;

/// The level that is open, or else the sample one.
PellorPanel& SampleBoard(Driver& driver) {
  if (!OpenAttempt()) {
    EnterLevel(driver, kSampleLevel);
    driver.Wait(kFallInSeconds);
  }
  return *GameManager::UI->GetUIForm<PellorPanel>();
}

}  // namespace

DRIVE_SAMPLE(PellorPanel) { SampleBoard(driver); }

DRIVE_SAMPLE(GameWellDonePanel) {
  SampleBoard(driver).CheckWin(true);
  driver.Wait(2);
}

DRIVE_SAMPLE(ShopBuyItemPanel) { SampleBoard(driver).CheckLose(true); }

DRIVE_SAMPLE(GameSettingPanel) {
  SampleBoard(driver);
  GameManager::UI->ShowUIForm<GameSettingPanel>();
}

DRIVE_SAMPLE(GameQuitPanel) {
  SampleBoard(driver);
  GameManager::UI->ShowUIForm<GameQuitPanel>();
}

DRIVE_SAMPLE(Pellor_LevelTypePanel) { GameManager::Procedure->StartProcedure<ProcedureEditor>(); }

DRIVE_SAMPLE(PellorPanelEditor) {
  Sample_Pellor_LevelTypePanel(driver);
  DeveloperScenes::OpenTestBoard();
  driver.Wait(kFallInSeconds);
}

DRIVE_SAMPLE(SkillUnlockRewardPanel) { EnterLevel(driver, kMagnet.unlockLevel); }

}  // namespace pellor
