/*
 * Holds what the prize popups share: OnInit undoes what the last flight left behind and arms both
 * buttons, and the derived class's Use or Collect decides how to leave. Those that call FlyAway
 * need not hide the popup, since the flight ends by doing so.
 */
#include "map/backgrounds/grant_popup.h"

#include "engine/tween/tween.h"

namespace pellor {

void GrantPopup::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(CanvasGroup, Collect_Icon, Title_Trans, Btn_Trans, BG_Parent, BG_Image, Use_Btn, Collect_Btn);
}

void GrantPopup::OnInit(const UserData& userData) {
  PopupMenuForm::OnInit(userData);
  answered = false;
  CanvasGroup->alpha = 1;
  Title_Trans->scale = Btn_Trans->scale = Vec2(1);
  Collect_Icon->SetActive(false);
  Restore(*BG_Parent);
  // One answer a showing, whichever it is: a second would start a second flight.
  Use_Btn->OnInit(opening, [this] {
    if (!std::exchange(answered, true)) Use();
  });
  Collect_Btn->OnInit(opening, [this] {
    if (!std::exchange(answered, true)) Collect();
  });
}

void GrantPopup::OnRelease() {
  BG_Image->sprite = nullptr;
  PopupMenuForm::OnRelease();
}

void GrantPopup::OnEscapeBtnClicked() {
  if (!answered) PopupMenuForm::OnEscapeBtnClicked();
}

void GrantPopup::Restore(Node& prize) {
  prize.anchoredPosition = Vec2(0);
  prize.scale = Vec2(1);
  prize.yaw = 0;
  prize.SetActive(true);
}

Routine GrantPopup::FlyAway(Flight flight) {
  Tween(Title_Trans).ScaleTo(0, 0.2f).OwnedBy(opening).OnComplete(opening, [this, target = flight.target] {
    // The collect icon is shown only when the prize flies to it, not to a button elsewhere.
    Collect_Icon->SetActive(target.Get() == Collect_Icon.Get());
  });
  // At 0.25 seconds this outlasts the title's 0.2, so the collect icon is in view before the prize
  // sets off.
  co_await Tween(Btn_Trans).ScaleTo(0, 0.25f).OwnedBy(opening);
  if (flight.target) {
    Tween prize(flight.prize);
    // Not awaited: it runs beside the move, with the same length and ease, so the prize reaches
    // its target just as it is smallest.
    prize.ScaleTo(0.2f, flight.seconds).SetEase(flight.ease).OwnedBy(opening);
    co_await prize.WorldMoveTo(flight.target->WorldPosition(), flight.seconds).SetEase(flight.ease).OwnedBy(opening);
  }
  flight.prize->SetActive(false);
  co_await Tween(flight.target).PunchScale(flight.punch, 0.15f, 1);
  Hide();
}

}  // namespace pellor
