/*
 * Answers which chapter is on show, which items can be bought and whether a chest is due, from the
 * saved item states and the item table. A chapter being viewed is kept outside the saved data and
 * takes precedence over the chosen one. At a chapter's end TakeChest has to come first, as it
 * saves the chest as taken and queues the prizes that CompleteNowArea then shows.
 */
#include "map/decoration/decoration_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "player/records/item_model.h"
#include "player/rewards/reward_manager.h"
#include "services/core/firebase_component.h"

namespace pellor {
namespace {

// Only the top is bounded; 0 and below pass through.
int ClampToLast(int areaID) { return std::min(areaID, Constant::GameConfig::MaxDecorationArea); }

std::vector<const DecorateItem*> ItemsOf(int areaID) { return DTDecorateItem::Get().GetDecorateItems(areaID); }

void AnnounceArea(int areaID) { GameManager::Event->Fire(ChangeDecorationAreaEventArgs{areaID}); }

}  // namespace

void DecorationModel::SetDecorationAreaID(int areaID) { Change(Data.DecorationAreaID, ClampToLast(areaID)); }

int DecorationModel::GetDecorationOperatingAreaID() {
  // Capped at the newest chapter: viewing 7 with 5 opened gives 5.
  if (viewedAreaID > 0) return std::min(viewedAreaID, Data.DecorationAreaID);
  // The first read settles an unset choice on the newest chapter, where it stays until another is
  // chosen, even when newer ones open.
  if (Data.DecorationOperatingAreaID <= 0) Data.DecorationOperatingAreaID = Data.DecorationAreaID;
  return std::min(Data.DecorationOperatingAreaID, Data.DecorationAreaID);
}

void DecorationModel::SetDecorationOperatingAreaID(int areaID) {
  if (Change(Data.DecorationOperatingAreaID, ClampToLast(areaID))) AnnounceArea(Data.DecorationOperatingAreaID);
}

void DecorationModel::SetTempDecoratingOperatingAreaID(int areaID) {
  if (viewedAreaID == ClampToLast(areaID)) return;
  viewedAreaID = ClampToLast(areaID);
  // Announces the chapter that results, which for an unopened one is the newest.
  AnnounceArea(GetDecorationOperatingAreaID());
}

void DecorationModel::ClearTempDecoratingOperatingAreaID() {
  viewedAreaID = 0;
  AnnounceArea(GetDecorationOperatingAreaID());
}

std::string DecorationModel::GetNowAreaResourceName() {
  return fmt::format("DecorationArea_{}", std::max(GetDecorationOperatingAreaID(), 1));
}

const DecorateItem* DecorationModel::GetTargetDecorationItem(int areaID, int slot) const {
  const auto items = ItemsOf(areaID);
  return slot >= 0 && slot < std::ssize(items) ? items[slot] : nullptr;
}

const DecorateItem* DecorationModel::GetTargetDecorationItem(int itemID) const {
  return DTDecorateItem::Get().GetDecorateItem(itemID);
}

int DecorationModel::GetTargetDecorationType(int areaID, int slot) {
  const DecorateItem* item = GetTargetDecorationItem(areaID, slot);
  return item ? GetTargetDecorationType(*item) : -1;
}

void DecorationModel::SetDecorationType(int areaID, int slot, int value) {
  if (const DecorateItem* item = GetTargetDecorationItem(areaID, slot)) Store(Data.decorateIDTypeDic[item->ID], value);
}

bool DecorationModel::GetTargetDecorationItemIsUnlocked(const DecorateItem& item) {
  // An item without requirements passes, while a required id that the table lacks keeps it locked.
  return GetTargetDecorationType(item) <= 0 && std::ranges::all_of(item.Require, [this](int id) {
           const DecorateItem* required = GetTargetDecorationItem(id);
           return required && GetTargetDecorationType(*required) > 0;
         });
}

int DecorationModel::GetTargetAreaMaxDecorationCount(int areaID) const {
  return static_cast<int>(ItemsOf(areaID).size());
}

int DecorationModel::GetTargetAreaFinishedDecorationCount(int areaID) {
  const auto decorated = [this](const DecorateItem* item) { return GetTargetDecorationType(*item) > 0; };
  return static_cast<int>(std::ranges::count_if(ItemsOf(areaID), decorated));
}

int DecorationModel::GetOperatingAreaFinishDecortionCount() {
  return GetTargetAreaFinishedDecorationCount(GetDecorationOperatingAreaID());
}

int DecorationModel::GetOperatingAreaCanDecorateObjectNum() {
  std::vector<int> costs;
  for (const DecorateItem* item : ItemsOf(GetDecorationOperatingAreaID())) {
    if (GetTargetDecorationItemIsUnlocked(*item)) costs.push_back(item->Cost);
  }
  // Cheapest first gives the highest count: 5 stars against prices 5, 2 and 2 pay for two items,
  // where that unsorted order would stop after one.
  std::ranges::sort(costs);
  int stars = ItemModel::Instance().GetItemTotalNum(TotalItemType::Star);
  int payable = 0;
  for (int cost : costs) {
    // The rest cost at least as much. Items that these purchases would unlock are not counted.
    if (stars < cost) break;
    stars -= cost;
    ++payable;
  }
  return payable;
}

bool DecorationModel::CheckTargetAreaIsComplete(int areaID) {
  // A chapter without rows counts as complete.
  return std::ranges::all_of(ItemsOf(areaID),
                             [this](const DecorateItem* item) { return GetTargetDecorationType(*item) != 0; });
}

int DecorationModel::GetHighestFinishedDecorationAreaID() {
  // The search runs from the top, so with the chests of 1 and 3 taken it gives 3, whatever the
  // state of 2.
  int areaID = Constant::GameConfig::MaxDecorationArea;
  while (areaID > 0 && !GetTargetAreaGetReward(areaID)) --areaID;
  return areaID;
}

void DecorationModel::TakeChest() {
  const int areaID = Data.DecorationAreaID;
  // The taken mark is what keeps a second call from queuing the prizes again.
  if (GetTargetAreaGetReward(areaID)) return;
  SetTargetAreaGetReward(areaID, true);
  SetNeedToShowDecorationViewAnim(true);
  for (const ItemData& prize : DTDecorateArea::Get().GetChest(areaID)) {
    RewardManager::Instance().AddNeedGetReward(prize.type, prize.num);
  }
}

void DecorationModel::CompleteNowArea() {
  // Read from the newest chapter, as in TakeChest, so both have to run before SetDecorationAreaID
  // moves on.
  const int areaID = Data.DecorationAreaID;
  GameManager::Firebase->RecordMessageByEvent(fmt::format("Decoration_Complete_{}", areaID));
  GameManager::Firebase->RecordMessageByEvent("Decoration_Reward", {{"ChapterNum", areaID}});
  RewardManager::Instance().ShowNeedGetRewards(this, RewardPanelType::DecorationChestRewardPanel, false, [this] {
    // The flag and the process are settled before the event, so its listeners find the celebration
    // over.
    inAreaCompleteAnim = false;
    GameManager::Process->EndProcess(ProcessType::CheckDecorationAreaCompleteReward);
    GameManager::Event->Fire(DecorationChestCollectedEventArgs{});
  });
}

}  // namespace pellor
