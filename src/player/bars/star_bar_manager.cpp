/*
 * Shows the star count as text, read afresh from the player data on opening, on a star event and
 * when a flight to the bar ends. No count is kept here, so there is none to step towards or to
 * reset on release.
 */
#include "player/bars/star_bar_manager.h"

#include "framework/events/event_component.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"

namespace pellor {

PELLOR_COMPONENT(StarBarManager);

void StarBarManager::Bind(Binder& bind) {
  CounterBar::Bind(bind);
  BIND(showEarnMoreStarBtn, Icon_Image, Num_Text);
}

void StarBarManager::OnInit(const UserData& userData) {
  GameManager::Event->Subscribe<StarNumRefreshEventArgs>(opening, [this](const auto&) { RefreshStarText(); });
  RewardManager::Instance().RegisterItemFlyReceiver(opening, this);
  // The event tells of later changes only, so the first number is read here.
  RefreshStarText();
  showEarnMoreStarBtn->OnInit(opening, [] { GameManager::UI->ShowUIForm("EarnMoreStarPanel", -1); });
  CounterBar::OnInit(userData);
}

void StarBarManager::OnRelease() {
  showEarnMoreStarBtn->OnReset();
  CounterBar::OnRelease();
}

void StarBarManager::OnFlyEnd(const TotalItemData&) {
  RefreshStarText();
  PunchCoinBar();
}

void StarBarManager::RefreshStarText() {
  Num_Text->SetText(std::to_string(GameManager::PlayerData->GetCurItemNum(TotalItemData::Star)));
}

}  // namespace pellor
