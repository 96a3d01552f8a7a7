/*
 * Brings up the board and the panels that belong to it, by playing a real level where the panel
 * depends on one. Most samples go through `SampleBoard`, which reuses an open attempt or enters
 * the sample level. Losing is played out tap by tap until the shop's offer appears, and declining
 * builds on that, so samples of other features can set their own state first and then call
 * `DeclineContinueOffer`.
 */
#include "drive/samples/board.h"
#include "app/procedures/procedure_editor.h"
#include "board/play/pellor_panel.h"
#include "board/popups/game_quit_panel.h"
#include "board/popups/game_setting_panel.h"
#include "drive/board_player.h"
#include "drive/samples.h"
#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"
#include "levels/solver.h"

namespace pellor {
namespace {

constexpr int kSampleLevel = 27;
constexpr float kFallInSeconds = 2.5f;

/// The level that is open, or else the sample one.
PellorPanel& SampleBoard(Driver& driver) {
  // An attempt that is already open is kept as it stands, with no wait for tiles to fall in.
  if (!OpenAttempt()) {
    EnterLevel(driver, kSampleLevel);
    driver.Wait(kFallInSeconds);
  }
  return *GameManager::UI->GetUIForm<PellorPanel>();
}

/// Plays the first matches of a way through, then fills the rack with odd tiles, as a player who loses does.
void LoseLevel(Driver& driver) {
  constexpr int kMatchedTaps = 12, kMostTaps = 20;
  // Without a solution this part is skipped, and the rack is filled from the start.
  if (const auto plan = Solve(OpenAttempt()->State())) {
    for (int index = 0; index < std::min<int>(kMatchedTaps, std::ssize(*plan)); ++index) {
      if (!TapTile(driver, (*plan)[index])) break;
    }
  }
  // The offer's appearance ends the loop; the tap limit keeps it finite if the offer does not
  // come.
  for (int taps = 0; taps < kMostTaps && !driver.IsVisible("ShopBuyItemPanel"); ++taps) {
    // Fetched anew on each pass, since the tap before may have ended the attempt.
    const Attempt* attempt = OpenAttempt();
    if (!attempt) return;
    const BoardState& state = attempt->State();
    const auto inRack = [&](TileId tile) {
      return std::ranges::count_if(state.GetRack().Tiles(),
                                   [&](TileId held) { return state.KindOf(held) == state.KindOf(tile); });
    };
    const std::vector<TileId> free = state.UncoveredTiles();
    // Picks the free tile whose kind the rack holds least, to put off a match. With A, A, B racked
    // and A, B, C free, the counts are 2, 1, 0, so C is tapped.
    const auto odd = std::ranges::min_element(free, {}, inRack);
    if (odd == free.end() || !TapTile(driver, *odd)) break;
  }
  driver.Until("ShopBuyItemPanel");
}

}  // namespace

DRIVE_SAMPLE(PellorPanel) { SampleBoard(driver); }

DRIVE_SAMPLE(GameWellDonePanel) {
  SampleBoard(driver).CheckWin(true);
  driver.Wait(2);
}

void ShowContinueOffer(Driver& driver) {
  SampleBoard(driver);
  LoseLevel(driver);
}

void DeclineContinueOffer(Driver& driver) {
  constexpr float kEntranceSeconds = 1;
  ShowContinueOffer(driver);
  // The button is tapped after the panel has had a second to come in.
  driver.Wait(kEntranceSeconds);
  driver.Tap("Close_Btn");
}

DRIVE_SAMPLE(ShopBuyItemPanel) { ShowContinueOffer(driver); }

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
  // Calls the function that the macro defined above, so the editor is running before its test
  // board opens.
  Sample_Pellor_LevelTypePanel(driver);
  DeveloperScenes::OpenTestBoard();
  driver.Wait(kFallInSeconds);
}

DRIVE_SAMPLE(SkillUnlockRewardPanel) { EnterLevel(driver, kMagnet.unlockLevel); }

}  // namespace pellor
