/*
 * Plays the board through the screen: it asks the solver for a plan, finds a pixel where each tile
 * can be touched, and taps there. SolveLevel first clears gifts and guides out of the way, then
 * works through the plan, and plans afresh when a guide or the caller's own step has interrupted
 * it. Levels may close while the driver lets frames run, so the attempt is held by a Ref and
 * tested again after waits. The commands at the end expose solving, entering a level and a dump of
 * the board.
 */
#include "drive/board_player.h"

#include "board/play/pellor_panel.h"
#include "drive/commands.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "framework/flow/procedure_util.h"
#include "framework/flow/process_component.h"
#include "framework/ui/game_ui_component.h"
#include "levels/solver.h"
#include "player/data/player_data_component.h"
#include "services/ads/ads_component.h"

namespace pellor {
namespace {

constexpr float kPatience = 10;
constexpr float kClickSeconds = 0.25f;

Attempt& RequireAttempt() {
  Attempt* attempt = OpenAttempt();
  return attempt ? *attempt : throw std::runtime_error("no level is open");
}

Vec2 PixelOf(const Node& node) { return Screen::CanvasToPixel(node.CanvasPosition()); }

bool IsGuided() { return GameManager::UI->HasUIForm("CommonGuideMenu"); }

/// Collects an introduction's gift and taps through a guide. False when the board stays out of reach.
bool ClearTheWay(Driver& driver, const Ref<Attempt>& attempt) {
  // Gives up after 20 seconds of waiting, which is 80 passes of a quarter second, or as soon as
  // the attempt is gone.
  for (float waited = 0; attempt && waited < 2 * kPatience; waited += kClickSeconds) {
    const bool hasGift = driver.FindVisible("Claim_Btn") || driver.IsVisible("SkillUnlockRewardPanel");
    if (attempt->gate.Admits() && !hasGift) return true;
    if (driver.FindVisible("Claim_Btn")) driver.Tap("Claim_Btn");
    if (IsGuided() && attempt->gate.guided) driver.Tap(PixelOf(*attempt->gate.guided->GetNode()));
    driver.Wait(kClickSeconds);
  }
  return false;
}

}  // namespace

Attempt* OpenAttempt() {
  const auto* panel = GameManager::UI ? GameManager::UI->GetUIForm<PellorPanel>() : nullptr;
  return panel ? panel->CurrentAttempt() : nullptr;
}

void EnterLevel(Driver& driver, int level) {
  driver.RunUntil([&] { return driver.Started(); });
  driver.RunFrames(10);
  GameManager::PlayerData->SetNowLevel(level);
  GameManager::Ads->RequestAds();
  if (OpenAttempt() && !OpenAttempt()->IsWon()) GameManager::UI->ShowUIForm<PellorPanel>();
  // The map takes the request only once it has loaded and has no steps left to play.
  driver.RunUntil([&] {
    // The condition also does the work, one step per poll: a finished level is first left for the
    // map, and the level is requested again on later polls until an attempt is open.
    if (GameManager::UI->HasUIForm("GameWellDonePanel")) {
      ProcedureUtil::ProcedureGameToMap();
      return false;
    }
    if (!OpenAttempt()) {
      GameManager::Process->UnregisterAll();
      ProcedureUtil::ProcedureMapToGame();
    }
    // An attempt that is already won is the previous level, so it does not count as having
    // entered.
    return driver.IsVisible("PellorPanel") && !(OpenAttempt() && OpenAttempt()->IsWon());
  });
  driver.Until("PellorPanel", 0);
}

// Probes up to 12 points, the centre first, and returns the first at which the hit test finds this
// very tile, in pixels. Gives nothing if the tile has no view or something else takes the touch at
// all of them.
std::optional<Vec2> TouchPointOf(const Attempt& attempt, TileId tile) {
  if (!attempt.tiles.View(tile)) return std::nullopt;
  const Node* node = attempt.tiles.NodeOf(tile);
  // Of a buried tile in the holding row only the lower rim shows.
  for (const float y : {0.5f, 0.2f, 0.8f, 0.02f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const Vec2 point = node->CanvasRect().At({x, y});
      if (Scene::Instance().HitTest(point) == node) return Screen::CanvasToPixel(point);
    }
  }
  return std::nullopt;
}

bool TapTile(Driver& driver, TileId tile) {
  const Ref<Attempt> attempt = &RequireAttempt();
  std::optional<Vec2> point;
  const auto isReady = [&] {
    // True without a point ends the wait early: no tap can come of a closed level, a guide or a
    // tile without a view.
    if (!attempt || IsGuided() || !attempt->tiles.View(tile)) return true;
    const TileItem& view = *attempt->tiles.View(tile);
    // A tile still in motion could slide out from under the point before the tap lands.
    if (view.IsClickable() && !Tween(view.GetNode()).IsTweening()) point = TouchPointOf(*attempt, tile);
    return point.has_value();
  };
  driver.RunUntil(isReady, kPatience);
  if (!point) return false;
  driver.Tap(*point);
  const auto isInRack = [&] { return attempt && attempt->State().PlaceOf(tile) == PellorPosType::Choose; };
  return driver.RunUntil(isInRack, kClickSeconds);
}

bool SolveLevel(Driver& driver, const std::function<bool()>& aside) {
  const Ref<Attempt> attempt = &RequireAttempt();
  // A guide has its prop used, which moves tiles and calls for a new plan; so does a prop used aside.
  while (ClearTheWay(driver, attempt)) {
    const std::optional<std::vector<TileId>> taps = Solve(attempt->State());
    if (!taps) return false;
    bool changed = false;
    const auto tap = [&](TileId tile) {
      const bool taken = TapTile(driver, tile);
      // The undo's guide comes a moment after a first tap, unless a match has been made by then.
      if (tile == taps->front()) driver.Wait(kClickSeconds);
      // The caller's step runs only after a tap that reached the rack, and not once the level is
      // won. If it returns true after the fifth tap of 30, the other 25 are dropped and the outer
      // loop solves the new board.
      changed = taken && aside && attempt && !attempt->IsWon() && aside();
      return taken && !changed;
    };
    if (std::ranges::all_of(*taps, tap)) {
      // The last tap may still be playing out, so the win gets time to show; a closed level counts
      // as won here.
      return driver.RunUntil([&] { return !attempt || attempt->IsWon(); }, kPatience);
    }
    // A tap that failed with neither a changed board nor a guide to explain it ends the try, since
    // nothing calls for a new plan.
    if (!attempt || !(changed || IsGuided())) return false;
  }
  return false;
}

DRIVE_COMMAND(solve) { answer["won"] = SolveLevel(driver); }

DRIVE_COMMAND(level) { EnterLevel(driver, static_cast<int>(arguments.Number())); }

DRIVE_COMMAND(board) {
  const Attempt& attempt = RequireAttempt();
  const BoardState& board = attempt.State();
  // Made up front so that an empty rack or holding row still appears as an empty list.
  for (const char* list : {"tiles", "rack", "holding"}) answer[list] = Json::array();
  for (const TileId tile : board.BoardTiles()) {
    const Vec2 pixel = PixelOf(*attempt.tiles.NodeOf(tile));
    answer["tiles"].push_back({{"kind", board.KindOf(tile)},
                               {"layer", board.SlotOf(tile)->layer},
                               {"cell", board.SlotOf(tile)->cell},
                               {"covered", board.IsCovered(tile)},
                               {"x", std::lround(pixel.x)},
                               {"y", std::lround(pixel.y)}});
  }
  for (const TileId tile : board.GetRack().Tiles()) answer["rack"].push_back(board.KindOf(tile));
  for (const auto& entry : board.GetHoldingRow().Entries()) answer["holding"].push_back(board.KindOf(entry.tile));
}

}  // namespace pellor
