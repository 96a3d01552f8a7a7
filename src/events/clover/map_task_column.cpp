/*
 * Draws one clover task as a row of the task menu's list. The row object keeps the task and the
 * menu pointer and hands both to a pooled widget whenever one is spawned for it, so the widget
 * sets its look anew each time. That look comes from comparing the task's index with the manager's
 * current index: lower is done, equal is current, higher is locked. A click compares again and
 * answers through the menu's prompt boxes.
 */
#include "events/clover/map_task_column.h"

#include "events/clover/collect_clover_task_manager.h"
#include "events/clover/map_task_menu.h"
#include "player/items/item_display.h"

namespace pellor {

PELLOR_COMPONENT(MapTaskColumn);

namespace {

constexpr float kRowHeight = 238;

}  // namespace

void MapTaskColumn::Bind(Binder& bind) {
  BIND(barBg_Start, barBg_Center, barBg_End, indexBg1, indexBg2, indexBg3, rewardBg1, rewardBg2, rewardImage, indexText,
       rewardText, lockImage, tickImage, button);
}

void MapTaskColumn::OnInit(const CollectCloverTaskDatas& task, MapTaskMenu* menu) {
  data = task;
  mapTaskMenu = menu;
  button->onClick.Set(this, [this] { OnClick(); });
  InitIndexArea(Clover().CurrentIndex());
  InitRewardArea(Clover().CurrentIndex());
}

void MapTaskColumn::InitIndexArea(int current) {
  // In a table of one task, index 1 counts as first and not as last, so exactly one bar piece is
  // shown.
  const bool isFirst = data.Index == 1, isLast = !isFirst && data.Index == Clover().DataTable().Count();
  indexText->SetText(std::to_string(data.Index));
  barBg_Start->SetActive(isFirst);
  barBg_Center->SetActive(!isFirst && !isLast);
  barBg_End->SetActive(isLast);
  indexBg1->SetActive(data.Index < current);
  indexBg2->SetActive(data.Index == current);
  indexBg3->SetActive(data.Index > current);
}

void MapTaskColumn::InitRewardArea(int current) {
  const std::vector<TotalItemData>& rewards = data.RewardTypeList();
  const bool isDone = data.Index < current, isSingle = rewards.size() == 1;
  rewardBg1->SetActive(data.Index != current);
  rewardBg2->SetActive(data.Index == current);
  tickImage->SetActive(isDone);
  lockImage->SetActive(data.Index > current);
  rewardImage->GetNode()->SetActive(!isDone && !rewards.empty());
  rewardText->GetNode()->SetActive(!isDone && isSingle);
  // The picture and text are already hidden by now, and front() below needs a prize.
  if (rewards.empty()) return;
  rewardImage->SetSprite(VantorUtility::GetRewardSpriteAddress(rewards.front()));
  rewardImage->GetNode()->SetLocalPosition({isSingle ? -53 : 10, 11});
  VantorExtension::SetItemText(rewardText.Get(), data.RewardNumList().front(), rewards.front());
}

// A single prize that is not yet collected gives no prompt, as the row already shows its amount.
void MapTaskColumn::OnClick() {
  const Vec2 position = rewardBg1->WorldPosition();
  if (data.Index < Clover().CurrentIndex()) {
    mapTaskMenu->textPromptBox->SetText("RoyalPass.The reward has already been collected!");
    mapTaskMenu->textPromptBox->ShowPromptBox(PromptBoxShowDirection::Up, position);
  } else if (data.RewardTypeList().size() > 1) {
    mapTaskMenu->itemPromptBox->Init(data.RewardTypeList(), data.RewardNumList());
    mapTaskMenu->itemPromptBox->ShowPromptBox(PromptBoxShowDirection::Up, position);
  }
}

// Count() is read before this row joins the list, so the first row gets place 0.
MapTaskScrollColumn::MapTaskScrollColumn(ScrollArea* area, CollectCloverTaskDatas data, MapTaskMenu* menu)
    : PooledColumn(area, kRowHeight, area->Count(), "MapTaskColumn", "MapTaskColumnPool"),
      data(std::move(data)),
      mapTaskMenu(menu) {}

}  // namespace pellor
