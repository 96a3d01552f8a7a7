#include "player/bars/coin_bar_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "framework/events/event_component.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"

namespace pellor {
namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

PELLOR_COMPONENT(CoinBarManager);

// Thousands in single precision, to one decimal with halves away from zero: 10250 is 10.3k, and 12350, whose float
// lies a little above the half, 12.4k.
std::string FormatCoins(int num) {
  if (num < 10000) return std::to_string(num);
  const auto tenths = static_cast<long long>(std::round(static_cast<double>(static_cast<float>(num) / 1000) * 10));
  return fmt::format("{}.{}k", tenths / 10, tenths % 10);
}

void CoinBarManager::Bind(Binder& bind) {
  CounterBar::Bind(bind);
  BIND(coinImage, coinText);
  bind.Optional("addButton", addButton);
}

void CoinBarManager::OnInit(const UserData& userData) {
  GameManager::Event->Subscribe<CoinNumChangeEventArgs>(opening, [this](const auto& args) { OnCoinNumChange(args); });
  RewardManager::Instance().RegisterCoinFlyReceiver(opening, this);
  RefreshCoinText();
  if (addButton) addButton->OnInit(opening, [this] { OnAddButtonClick(); });
  CounterBar::OnInit(userData);
}

void CoinBarManager::OnRelease() {
  if (addButton) addButton->OnReset();
  shownNum = 0;
  openingShop = false;
  CounterBar::OnRelease();
}

void CoinBarManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (currentCoinNum != targetCoinNum) {
    timer += elapseSeconds / kCountSeconds;
    currentCoinNum = static_cast<int>(Lerp<double>(startCoinNum, targetCoinNum, Clamp01(timer)));
    coinText->SetText(FormatCoins(currentCoinNum));
    needRefresh = true;
  } else if (std::exchange(needRefresh, false)) {
    RefreshCoinText();
  }
  CounterBar::OnUpdate(elapseSeconds, realElapseSeconds);
}

void CoinBarManager::OnCoinFlyEnd() {
  RefreshCoinText();
  PunchCoinBar();
}

void CoinBarManager::RefreshCoinText() {
  const int num = shownNum != 0 ? shownNum : GameManager::PlayerData->GetCurItemNum(TotalItemData::Coin);
  currentCoinNum = targetCoinNum = startCoinNum = num;
  timer = 0;
  coinText->SetText(FormatCoins(num));
}

void CoinBarManager::OnCoinNumChange(const CoinNumChangeEventArgs& args) {
  if (!node->ActiveInHierarchy()) return RefreshCoinText();
  const int cap = shownNum != 0 ? shownNum : GameManager::PlayerData->CoinNum();
  targetCoinNum = std::min(cap, targetCoinNum + args.ChangeNum);
  startCoinNum = currentCoinNum;
  timer = 0;
  if (args.CoinFlyReceiver == this) PunchCoinBar();
}

void CoinBarManager::OnAddButtonClick() {
  // A flag of the bar's own rather than the button's, so that a host that switches the button off meanwhile (a wheel
  // that has begun to spin) keeps it off. A request for a form that is already loading would be dropped.
  if (openingShop || GameManager::UI->IsLoadingUIForm("ShopMenuManager")) return;
  openingShop = true;
  const auto done = [this](auto&&...) { openingShop = false; };
  GameManager::UI->ShowUIForm("ShopMenuManager", opening, done, done);
}

void CoinBarManager::OnRemoveAddBtn() {
  addButton->interactable = false;
  addButton->GetNode()->SetActive(true);
}

}  // namespace pellor
