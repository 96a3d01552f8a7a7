#include "drive/samples.h"
#include "engine/layout/layouts.h"
#include "services/account/local_data_panel_manager.h"
#include "services/account/sign_in_panels.h"
#include "services/stand_in/test_ad_screen.h"

namespace pellor {

DRIVE_SAMPLE(ConnectAccountPanel) { GameManager::UI->ShowUIForm<ConnectAccountPanel>("Google"); }

DRIVE_SAMPLE(LocalDataPanelManager) {
  Node* layer = GameManager::UI->GetLayer(UILayer::RewardPanels);
  Layouts::Instantiate("LocalDataPanelManager", layer)->GetComponent<LocalDataPanelManager>()->OnInit(true);
}

DRIVE_SAMPLE(TestAdScreen) {
  StandInPresenter::Current()->ShowFullScreenAd({AdNetworkId::Admob, AdFormat::Rewarded, "sample"}, 3,
                                                [](bool) { StandInPresenter::Current()->HideFullScreenAd(); });
}

}  // namespace pellor
