/*
 * Fills a prompt box with a slot for each item, sizes the box around them and pops it in. Init
 * sets the list and starts building the slots that are missing, while ShowPromptBox starts a
 * routine that waits for them before it lays them out. Slots are kept from one list to the next
 * until OnRelease unloads them.
 */
#include "player/slots/item_prompt_box.h"

#include "engine/layout/binder.h"
#include "widgets/helpers/vantor_utility.h"
#include "widgets/prompts/pop_in.h"

namespace pellor {
namespace {

// Rounds up: 5 by 3 is 7 / 3, which gives 2. `by` must not be zero.
int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

PELLOR_COMPONENT(ItemPromptBox);

void ItemPromptBox::Bind(Binder& bind) {
  PromptBox::Bind(bind);
  BIND(slotAssetName, spaceX, spaceY, itemOffsetX, itemOffsetY, balancedArrange);
}

void ItemPromptBox::Init(std::vector<ItemData> items) {
  rewards = std::move(items);
  // An unknown id has been logged where it was read.
  std::erase_if(rewards, [](const ItemData& item) { return item.type == TotalItemData::None; });
  // Otherwise the build for the earlier list would call SupplySlots as well, next to the new
  // chain.
  supplying.Cancel();
  SupplySlots();
}

void ItemPromptBox::Init(const std::vector<TotalItemData>& types, const std::vector<int>& nums) {
  std::vector<ItemData> items;
  // Entries without a partner in the other list are ignored.
  for (size_t index = 0; index < std::min(types.size(), nums.size()); ++index) {
    items.push_back({types[index], nums[index]});
  }
  Init(std::move(items));
}

void ItemPromptBox::SupplySlots() {
  // Builds one slot per call, and the callback calls again. With two slots and four rewards, two
  // are built before the filling below runs; a shorter list later only hides the surplus.
  if (itemSlots.size() < rewards.size()) {
    return VantorUtility::InstantiateAsync(supplying, slotAssetName, box.Get(), [this](Node* built) {
      if (built) {
        itemSlots.emplace_back(built->GetComponent<ItemSlot>());
      } else {
        // A slot that cannot be built ends the list at the slots there are, so the box still opens.
        rewards.resize(itemSlots.size());
      }
      SupplySlots();
    });
  }
  for (size_t index = 0; index < itemSlots.size(); ++index) {
    const bool used = index < rewards.size();
    if (used) itemSlots[index]->OnInit(rewards[index].type, rewards[index].num);
    itemSlots[index]->GetNode()->SetActive(used);
  }
}

void ItemPromptBox::ShowPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition) {
  // Ends the routine of an earlier show, so that only one waits. It comes before the `forbidShow`
  // test, so a refused show still closes an open box.
  HidePromptBox();
  if (forbidShow) return;
  showDirection = direction;
  node->SetWorldPosition(worldPosition);
  // Active but scaled to nothing, the box stays out of sight while its routine waits.
  node->scale = Vec2(0);
  node->SetActive(true);
  StartRoutine(PopInWhenLoaded());
}

Routine ItemPromptBox::PopInWhenLoaded() {
  // Waits one frame at least, even when the slots are already complete.
  do co_await NextFrame();
  while (!CheckInitAllComplete());
  Refresh();
  PopIn(node);
}

void ItemPromptBox::HidePromptBox() {
  StopAllRoutines();
  PromptBox::HidePromptBox();
}

bool ItemPromptBox::CheckInitAllComplete() const {
  // The size test comes first to keep the end of the range inside the vector; surplus slots are
  // not waited for.
  return itemSlots.size() >= rewards.size() &&
         std::all_of(itemSlots.begin(), itemSlots.begin() + rewards.size(), std::mem_fn(&ItemSlot::CheckInitComplete));
}

void ItemPromptBox::Refresh() {
  // With no rewards there may be no front slot, and the clamp in ArrangeSlots would get an upper
  // bound below its lower one.
  if (!rewards.empty() && itemSlots.size() >= rewards.size()) ArrangeSlots();
  PromptBox::Refresh();
}

void ItemPromptBox::ArrangeSlots() {
  const int count = static_cast<int>(rewards.size());
  const Vec2 slot = itemSlots.front()->GetNode()->Size();
  // At least one slot a row, even in a box narrower than a slot, which would otherwise have no rows at all.
  int perRow = std::clamp(static_cast<int>(boxMaxWidth / std::max(slot.x, 1.0f)), 1, count);
  // Evens out the rows: five items at four a row need two rows, so three a row gives 3 + 2 instead
  // of 4 + 1.
  if (balancedArrange) perRow = DivideUp(count, DivideUp(count, perRow));
  const int rows = DivideUp(count, perRow);

  // No gap follows the last slot: three slots of 100 with a gap of 10 make 320.
  const float gridWidth = (slot.x + spaceX) * perRow - spaceX;
  boxPreferredWidth = boxHorizontalPadding + gridWidth;
  boxPreferredHeight = boxVerticalPadding + (slot.y + spaceY) * rows;
  // Centres the grid on the offset. In that example the columns stand at -110, 0 and 110; two rows
  // of height 80 stand at 40 and -40.
  const Vec2 first(itemOffsetX + (slot.x - gridWidth) / 2, itemOffsetY + slot.y * (rows - 1) / 2);
  for (int index = 0; index < count; ++index) {
    const Vec2 cell(index % perRow, index / perRow);
    itemSlots[index]->GetNode()->anchoredPosition = first + cell * Vec2(slot.x + spaceX, -slot.y);
  }
}

void ItemPromptBox::OnRelease() {
  // Comes first, so that a late build cannot add a slot after the list has been emptied.
  supplying.Cancel();
  rewards.clear();
  for (const Ref<ItemSlot>& slot : std::exchange(itemSlots, {})) VantorUtility::UnloadInstance(slot->GetNode());
}

}  // namespace pellor
