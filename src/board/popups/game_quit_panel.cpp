#include "board/popups/game_quit_panel.h"

#include "board/play/attempt.h"
#include "board/play/current_level.h"
#include "board/play/pellor_panel.h"
#include "board/popups/shop_buy_item_panel.h"
#include "engine/layout/binder.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/flow/procedure_util.h"
#include "framework/ui/game_ui_component.h"
#include "league/model/person_rank_model.h"
#include "services/ads/ads_component.h"

namespace pellor {

PELLOR_COMPONENT(GameQuitPanel);

namespace {

void GameFail() {
  PersonRankModel::Instance().GameLose();
  if (GameManager::Task->ClimbBeanstalkTaskManager) Climb().OnGameLose();
}

}  // namespace

void GameQuitPanel::Bind(Binder& bind) {
  LevelPopup::Bind(bind);
  BIND(TryAgain_Btn, Exit_Btn, Back_Btn);
}

void GameQuitPanel::OnInit(const UserData& userData) {
  LevelPopup::OnInit(userData);
  hasGivenUp = false;
  Back_Btn->OnInit(opening, [this] { Hide(); });
  Exit_Btn->OnInit(opening, [this] {
    if (GiveUp("Level_Home")) ProcedureUtil::ProcedureGameToMap();
  });
  TryAgain_Btn->OnInit(opening, [this] {
    if (GiveUp("Level_Restart")) RestartGame();
  });
  if (const auto* board = GameManager::UI->GetUIForm<PellorPanel>(); board && !userData.Empty()) {
    SetHideAction(board->CurrentAttempt(), [userData] { GameManager::UI->ShowUIForm<ShopBuyItemPanel>(userData); });
  }
}

bool GameQuitPanel::GiveUp(std::string_view analyticsEvent) {
  // The last match may have landed while this was open: the win's popup is on its way, and takes this one's place.
  const auto* board = GameManager::UI->GetUIForm<PellorPanel>();
  if (board && board->CurrentAttempt() && board->CurrentAttempt()->IsWon()) return false;
  if (std::exchange(hasGivenUp, true)) return false;
  SetHideAction(this, GameFail);
  CurrentLevel::Record(analyticsEvent);
  GameManager::Ads->ShowInterstitialAd();
  return true;
}

// A board that cannot be shown again goes back to the map, rather than leaving the player under a quit popup whose
// level is gone.
void GameQuitPanel::RestartGame() {
  GameManager::UI->ShowUIForm<PellorPanel>(
      opening, [this](PellorPanel&) { Hide(); }, ProcedureUtil::ProcedureGameToMap);
  GameManager::UI->ShowReadyForms();
}

}  // namespace pellor
