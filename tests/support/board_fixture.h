#pragma once

#include <algorithm>

#include "board/play/pellor_panel.h"
#include "drive/board_player.h"
#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "services/ads/ads_component.h"
#include "support/game_fixture.h"

namespace pellor {

/// A test that plays levels, with ads that end by themselves.
class BoardTest : public GameTest {
 protected:
  /// Every prop is unlocked here, and none is being introduced.
  static constexpr int kOrdinaryLevel = 27;

  explicit BoardTest(DriverOptions options = {}) : GameTest(std::move(options)) { driver.Set("ads.show", "earn"); }

  /// Returns once the tiles have landed.
  void Start(int level = kOrdinaryLevel) {
    EnterLevel(driver, level);
    driver.Wait(3);
  }

  void AwaitAd() {
    ASSERT_TRUE(driver.RunUntil([] { return GameManager::Ads->CheckRewardedAdIsLoaded(); }));
  }

  static PlayerDataComponent& Player() { return *GameManager::PlayerData; }
  static int Count(const TotalItemData& item) { return Player().GetItemNum(item); }
  static PellorPanel& Panel() { return *Ref(GameManager::UI->GetUIForm<PellorPanel>()); }
  static const BoardState& Board() { return Ref(OpenAttempt())->State(); }
  static int Used() { return Board().GetRack().Used(); }

  int EventCount(std::string_view name) const {
    return static_cast<int>(
        std::ranges::count_if(driver.events, [&](const Json& event) { return event["name"] == name; }));
  }

  void TapProp(const PropInfo& prop) { driver.Tap(&prop == &kExtraSlot ? "AddOneTile_Btn" : prop.item.ToString()); }
  void UseProp(const PropInfo& prop) {
    TapProp(prop);
    driver.Wait(3.5f);
  }

  /// Taps tiles of kinds that the rack does not hold, until it holds `count`.
  void TakeSingles(int count) {
    while (Used() < count) {
      const std::vector<TileId> reachable = Board().UncoveredTiles();
      const auto single = std::ranges::find_if(reachable, [](TileId tile) {
        return std::ranges::count(Board().GetRack().Groups(), Board().KindOf(tile), &Rack::Group::kind) == 0;
      });
      if (single == reachable.end() || !TapTile(driver, *single)) throw std::runtime_error("no new kind is in reach");
    }
  }
};

}  // namespace pellor
