/*
 * Fills and animates the two-tab objectives screen. Opening picks a tab, and opening, a tap and a
 * new day all end in EnterTab, which sorts the ids on offer inside the objective component itself
 * and then has FillList copy them into the tab's list. Rows take their entry delays from that same
 * order. CloseUp animates a claimed row away and finishes in FillList too, so the list on screen
 * catches up with the component only then. The two corner widgets are counted by request, and
 * hiding the screen clears both counts.
 */
#include "league/objectives/objective_panel.h"

#include <algorithm>

#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "framework/sound/sound_extension.h"
#include "league/objectives/objective_column.h"
#include "league/objectives/objective_component.h"
#include "player/profile/head_portrait.h"
#include "player/slots/item_slot.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(ObjectivePanel);

namespace {

// Each place further down the list adds this much to a row's delay.
constexpr float kEntryStagger = 0.04f;
constexpr float kCloseUpSeconds = 0.5f;
constexpr float kTipRise = 0.22f;

/// Complete ones first, then the nearest to completion; otherwise by id.
void SortForDisplay(std::vector<int>& ids, bool isAllTime) {
  // Keys sort upwards and false comes before true, hence the negations. With 3 complete, 7 and 2
  // at 0.5 and 5 at 0.8, the order is 3, 5, 2, 7. Complete ones share the key 0, which leaves them
  // in id order.
  std::ranges::sort(ids, {}, [isAllTime](int id) {
    const ObjectiveComponent::Status status = GameManager::Objective->GetObjectiveStatus(id, isAllTime);
    return std::tuple(!status.completed, status.completed ? 0 : -status.fraction, id);
  });
}

}  // namespace

void ObjectivePanel::Bind(Binder& bind) {
  CenterForm::Bind(bind);
  BIND(closeButton, scrollViews, allToggles, warningIcons, allDone);
  bind("coinBar", coinBar.node);
  bind("headPortrait", headPortrait.node);
}

void ObjectivePanel::OnInit(const UserData& userData) {
  // Only the dots follow a change. Refilling the list here would cut off a running close-up, since
  // FillList cancels it.
  GameManager::Event->Subscribe(opening, CommonEventType::Objective, [this] { RefreshWarningIcon(); });
  GameManager::Objective->onDailyListRenewed.Add(opening, [this] {
    // The login counters are brought up to date only after this notice.
    Defer(opening, [this] { EnterTab(curToggleIndex); });
  });
  closeButton->OnInit(opening, [this] { Hide(); });
  // Opened again on another tab than it was left on, the screen turns that tab on as a tap would: with its sound and a
  // list made afresh.
  const int first = FirstTab();
  // Must be read before SetOnSilently turns the toggle on.
  const bool turnsOn = openedBefore && !allToggles[first]->IsOn();
  openedBefore = true;
  allToggles[first]->SetOnSilently(true);
  turnsOn ? SwitchTo(first) : EnterTab(first);
  for (const int tab : {kDailyTab, kAllTimeTab}) {
    allToggles[tab]->onValueChanged.Set(opening, [this, tab](bool on) {
      if (on) SwitchTo(tab);
    });
  }
  CenterForm::OnInit(userData);
}

void ObjectivePanel::OnRelease() {
  // The last step of a close-up would otherwise refill the list of a released screen.
  closingUp.Cancel();
  CenterForm::OnRelease();
}

void ObjectivePanel::OnHide() {
  for (CornerWidget* widget : {&coinBar, &headPortrait}) {
    widget->requests = 0;
    widget->node->SetActive(false);
  }
  // ObjectiveEntrance::ShowGuide leaves its step open once the guide is up, so it ends here. This
  // runs on every hide, guide or not.
  GameManager::Process->EndProcess(ProcessType::ShowObjectiveGuide);
  CenterForm::OnHide();
}

// Daily wins when both tabs have something to claim, and also when both are empty. All-time comes
// first only if daily has nothing to claim and all-time either has, or is the only one with
// entries left.
int ObjectivePanel::FirstTab() const {
  ObjectiveComponent& objectives = *GameManager::Objective;
  const bool onlyAllTimeLeft = objectives.CurObjectiveIds(false).empty() && !objectives.CurObjectiveIds(true).empty();
  return !objectives.HasCompleted(false) && (objectives.HasCompleted(true) || onlyAllTimeLeft) ? kAllTimeTab
                                                                                               : kDailyTab;
}

void ObjectivePanel::SwitchTo(int tab) {
  SoundExtension::PlayAudio(SoundType::SFX_Click);
  // The offer is renewed before EnterTab sorts it. Keeping the old order would gain nothing, as
  // the sort follows at once.
  tab == kAllTimeTab ? GameManager::Objective->RefreshAllTimeObjective(false)
                     : GameManager::Objective->RefreshDailyObjective();
  EnterTab(tab);
}

void ObjectivePanel::EnterTab(int tab) {
  curToggleIndex = tab;
  // Forgetting the rows that have entered lets them all slide in again, with delays counted from
  // the top.
  enteredIds.clear();
  animCompleteNum = 0;
  for (const auto& view : scrollViews) view->GetNode()->SetActive(view == &List());
  SortForDisplay(GameManager::Objective->CurObjectiveIds(IsAllTime()), IsAllTime());
  List().UpdateData({});
  List().JumpTo(0);
  FillList();
  RefreshWarningIcon();
}

void ObjectivePanel::FillList() {
  closingUp.Cancel();
  std::vector<int> ids = GameManager::Objective->CurObjectiveIds(IsAllTime());
  // A tab with nothing left says so with a cheer, rather than opening on an empty list.
  allDone->SetActive(ids.empty());
  // The header goes into the copy only, as the component's list must hold nothing but objective
  // ids. Daily ids 4 and 9 become header, 4, 9; an empty daily list still shows its header.
  if (!IsAllTime()) ids.insert(ids.begin(), ObjectiveColumn::kHeader);
  List().UpdateData(std::move(ids));
  // CloseUp turned dragging off.
  List().draggable = true;
}

void ObjectivePanel::RefreshWarningIcon() {
  for (const int tab : {kDailyTab, kAllTimeTab})
    warningIcons[tab]->SetActive(GameManager::Objective->HasCompleted(tab == kAllTimeTab));
}

std::optional<float> ObjectivePanel::TakeEntryDelay(int id) {
  if (!enteredIds.insert(id).second) return std::nullopt;
  const std::vector<int>& ids = GameManager::Objective->CurObjectiveIds(IsAllTime());
  // Rows that have finished sliding in are taken off the wait: at index 5 with two finished, a row
  // waits (5 - 2) * 0.04 = 0.12 seconds.
  return static_cast<float>(std::ranges::find(ids, id) - ids.begin() - animCompleteNum) * kEntryStagger;
}

void ObjectivePanel::ShowRewardTip(ItemData reward, Vec2 worldPosition) {
  VantorUtility::InstantiateAsync(opening, "ObjectiveRewardGetTip", node, [=](Node* tip) {
    if (!tip) return;
    tip->GetComponentInChildren<ItemSlot>()->OnInit(reward.type, reward.num);
    tip->SetWorldPosition(worldPosition);
    tip->scale = Vec2(0);
    Tween(tip).ScaleTo(1, 0.2f);
    Tween(tip).WorldMoveYTo(kTipRise, 1).SetRelative().SetEase(Ease::InSine);
    // The delay of 0.6 and the fade of 0.4 end together with the one-second rise, so the tip is
    // destroyed as it stops.
    Tween(tip).FadeTo(0, 0.4f).SetDelay(0.6f).OnComplete(tip, [tip] { tip->Destroy(); });
  });
}

// The claimed id must be off offer before the animation ends, because FillList then reads the
// component's list again.
void ObjectivePanel::CloseUp(ListCell& claimed) {
  LoopScrollView& list = List();
  list.draggable = false;
  Node* row = claimed.GetNode();
  Tween(row).FadeTo(0, kCloseUpSeconds / 2).OwnedBy(closingUp);
  Tween(row).ScaleTo({1, 0}, kCloseUpSeconds).OwnedBy(closingUp).OnComplete(closingUp, [this] { FillList(); });
  for (const ListCell* cell : list.VisibleCells()) {
    if (cell->Index < claimed.Index) continue;
    // With a cellSize of 100 and a Spacing of 20, rows below rise by 120, a whole place, and the
    // claimed row by 60 while it flattens.
    const float rise = (list.cellSize + list.Spacing()) / (cell == &claimed ? 2 : 1);
    Tween(cell->GetNode()).AnchorMoveYTo(rise, kCloseUpSeconds).SetRelative().OwnedBy(closingUp);
  }
}

void ObjectivePanel::ShowCoinBar() {
  Summon(coinBar, headPortrait);
  coinBar.node->GetComponent<CoinBarManager>()->Init(Group());
}

void ObjectivePanel::ShowHeadPortrait() {
  Summon(headPortrait, coinBar);
  headPortrait.node->GetComponent<HeadPortrait>()->Initialize();
}

void ObjectivePanel::Summon(CornerWidget& widget, CornerWidget& other) {
  ++widget.requests;
  for (CornerWidget* each : {&widget, &other}) {
    // A delayed hide still pending from an earlier Dismiss would turn the widget off under its new
    // request. The other widget leaves the corner at once but keeps its count.
    each->hiding.Cancel();
    each->node->SetActive(each == &widget);
  }
}

void ObjectivePanel::Dismiss(CornerWidget& widget, float delay) {
  // OnHide may have zeroed the count already, so a late call must not take it below 0. Of two
  // requests, taking back the first changes nothing on screen; the second starts the delay.
  widget.requests = std::max(widget.requests - 1, 0);
  if (widget.requests == 0) Delay(widget.hiding, delay, [&widget] { widget.node->SetActive(false); });
}

}  // namespace pellor
