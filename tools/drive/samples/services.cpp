/*
 * Shows the account panels and the test advertisement, filled with sample values. Two of the
 * panels need more than opening, so they are shown with a callback that receives the panel and
 * fills it in.
 */
#include "drive/samples.h"
#include "player/data/player_data_component.h"
#include "services/account/local_data_panel.h"
#include "services/account/local_data_panel_manager.h"
#include "services/account/sign_in_panels.h"
#include "services/account/sync_account_data_panel.h"
#include "services/stand_in/test_ad_screen.h"

namespace pellor {

DRIVE_SAMPLE(ConnectAccountPanel) { GameManager::UI->ShowUIForm<ConnectAccountPanel>("Google"); }

/// The row stands in its panel.
DRIVE_SAMPLE(LocalDataPanelManager) {
  GameManager::UI->ShowUIForm<LocalDataPanel>(driver, [](LocalDataPanel& panel) {
    // `at` throws if the panel holds no such row, instead of going on with a missing one.
    panel.GetNode()->GetComponentsInChildren<LocalDataPanelManager>().at(0)->OnInit(true);
  });
}

/// This device's record beside an older one in the cloud, as choosing between them would show.
DRIVE_SAMPLE(SyncAccountDataPanel) {
  GameManager::UI->ShowUIForm<SyncAccountDataPanel>(driver, [](SyncAccountDataPanel& panel) {
    const PlayerDataComponent& player = *GameManager::PlayerData;
    // Taken once, so the cards lie exactly two days and three hours apart, which is 51 hours.
    const DateTime now = DateTime::Now();
    panel.SetCard(0, player.NowLevel(), player.CoinNum(), player.StarNum(), now, [] {});
    panel.SetCard(1, 87, 12400, 31, now.AddDays(-2).AddHours(-3), [] {});
  });
}

DRIVE_SAMPLE(TestAdScreen) {
  // The callback takes the advertisement down itself, whatever result it is given.
  StandInPresenter::Current()->ShowFullScreenAd({AdNetworkId::Admob, AdFormat::Rewarded, "sample"}, 3,
                                                [](bool) { StandInPresenter::Current()->HideFullScreenAd(); });
}

}  // namespace pellor
