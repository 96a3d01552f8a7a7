/*
 * Lays out a block of background cells that is either folded to one row or open to its full count.
 * Init does all the work, and the button's handler flips the flag and runs Init again with the
 * same count.
 */
#include "map/backgrounds/story_bg_item.h"

#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "map/backgrounds/bg_cell.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(StoryBGItem);

namespace {

constexpr int kPerRow = 5;
constexpr float kRowHeight = 300;
/// The height that the block has besides its rows.
constexpr float kTrimWithButton = 250, kTrimWithoutButton = 210;

}  // namespace

void StoryBGItem::Bind(Binder& bind) { BIND(More_Btn, BGParent_Rect, MoreImage_Tran, More_Text); }

void StoryBGItem::Init(int allStoryCount) {
  const bool folds = allStoryCount > kPerRow;
  // A count that fits in one row also clears the flag, so a block left open doesn't stay open.
  isMore = isMore && folds;
  const int shown = isMore ? allStoryCount : std::min(allStoryCount, kPerRow);
  VantorUtility::FillObjectWithFirstChild<BGStoryCell>(BGParent_Rect.Get(), shown,
                                                       [](int index, BGStoryCell& cell) { cell.Init(index + 1); });

  // Rounds up: 7 cells shown make (7 + 4) / 5 = 2 rows, 600 high, or 850 with the button's trim.
  const int rows = (shown + kPerRow - 1) / kPerRow;
  BGParent_Rect->sizeDelta.y = static_cast<float>(rows) * kRowHeight;
  node->sizeDelta.y = BGParent_Rect->sizeDelta.y + (folds ? kTrimWithButton : kTrimWithoutButton);

  More_Btn->GetNode()->SetActive(folds);
  More_Text->SetTerm(isMore ? "BG.Collapse" : "BG.More");
  Tween(MoreImage_Tran).Kill();
  Tween(MoreImage_Tran).RotateTo(isMore ? 180 : 0, 0.2f);
  More_Btn->OnInit(this, [this, allStoryCount] {
    isMore = !isMore;
    Init(allStoryCount);
  });
}

}  // namespace pellor
