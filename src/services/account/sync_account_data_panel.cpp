/*
 * Fills the cards each time the panel initialises: `OnInit` runs `SetControlls` before the base
 * class's own set-up, and the figures pass through `SetUICommonController` down to `SetCard`,
 * which writes one row's button and labels.
 */
#include "services/account/sync_account_data_panel.h"

namespace pellor {

PELLOR_COMPONENT(SyncAccountDataPanel);

void SyncAccountDataPanel::Bind(Binder& bind) {
  ClosablePopup::Bind(bind);
  BIND(UICommonControllers);
}

void SyncAccountDataPanel::OnInit(const UserData& userData) {
  SetControlls();
  ClosablePopup::OnInit(userData);
}

void SyncAccountDataPanel::SetControlls() {
  constexpr int kStates = 2;
  for (int state = 0; state < kStates; ++state) SetUICommonController(111, 100, 10, DateTime::Now(), [] {});
}

void SyncAccountDataPanel::SetUICommonController(int levelNum, int coinNum, int starNum, DateTime time,
                                                 Action clickAction) {
  SetCard(0, levelNum, coinNum, starNum, time, std::move(clickAction));
}

void SyncAccountDataPanel::SetCard(size_t card, int levelNum, int coinNum, int starNum, DateTime time,
                                   Action clickAction) {
  const UICommonController& row = *UICommonControllers.at(card);
  row.Btns.at(0)->onClick.Set(opening, std::move(clickAction));
  const std::string figures[]{std::to_string(levelNum), std::to_string(coinNum), std::to_string(starNum),
                              time.ToString()};
  // Label n takes figure n, so a row needs at least four labels, laid out in the order level,
  // coins, stars, time.
  for (size_t index = 0; const std::string& figure : figures) row.Texts.at(index++)->SetText(figure);
}

}  // namespace pellor
