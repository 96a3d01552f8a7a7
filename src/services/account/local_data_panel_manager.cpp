/*
 * Copies the saved level and coins into a row and fits the coin figures to their length.
 */
#include "services/account/local_data_panel_manager.h"

#include "engine/layout/binder.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

// Each limit belongs to the smaller size: 99,999 gets 60, 100,000 gets 50 and 10,000,000 gets 36.
float FontSizeFor(int coins) {
  if (coins < 100'000) return 60;
  if (coins < 1'000'000) return 50;
  return coins < 10'000'000 ? 42 : 36;
}

}  // namespace

PELLOR_COMPONENT(LocalDataPanelManager);

void LocalDataPanelManager::Bind(Binder& bind) { BIND(useButton, levelNum, coinNum); }

void LocalDataPanelManager::OnInit(bool flag) {
  // With false the texts keep what they showed before.
  if (!flag) return;
  const int coins = GameManager::PlayerData->CoinNum();
  levelNum->SetText(std::to_string(GameManager::PlayerData->NowLevel()));
  coinNum->SetText(std::to_string(coins));
  AutoLevelFontSize(coins);
}

void LocalDataPanelManager::AutoLevelFontSize(int num) { coinNum->format.fontSize = FontSizeFor(num); }

}  // namespace pellor
