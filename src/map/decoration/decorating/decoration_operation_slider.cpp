/*
 * Draws a chapter's progress as nodes, marks and a fill aligned to the right end, and finds the
 * shine's target from whichever labels the last SetSliderValue left active.
 */
#include "map/decoration/decorating/decoration_operation_slider.h"

#include <algorithm>

namespace pellor {
namespace {

/// The fill's length over its last node, and on into the chest once the chapter is done.
constexpr int kFillOverNode = 54;
constexpr int kFillIntoChest = 216;

}  // namespace

PELLOR_COMPONENT(DecorationOperationSlider);

void DecorationOperationSlider::Bind(Binder& bind) {
  BIND(backGroundGOs, foreGroundMarks, numText, fillAreaRectTrans, FillAreaStartPositionRefFor11, nodeWidth);
}

void DecorationOperationSlider::SetSliderValue(int finishNum, int totalNum) {
  const int pieces = static_cast<int>(backGroundGOs.size());
  for (int index = 0; index < pieces; ++index) {
    backGroundGOs[index]->SetActive(index == 0 || index == pieces - 1 || index < totalNum - 1);
  }
  for (int index = 0; index < std::ssize(foreGroundMarks); ++index) {
    // Index 0 is the rightmost mark, so with 2 of 5 finished, indexes 3 and 4 light up: the two
    // leftmost nodes in use.
    foreGroundMarks[index]->SetActive(totalNum - finishNum <= index && index < totalNum);
  }
  for (int number = totalNum - static_cast<int>(numText.size()) + 1; const Ref<Text>& label : numText) {
    label->SetText(std::to_string(number));
    label->GetNode()->SetActive(number++ > finishNum);
  }

  // With nodeWidth at 69, 2 of 5 gives 69 + 54 = 123 and 5 of 5 gives 276 + 216 = 492. None of 5
  // gives -15, which hides the fill.
  const int width = nodeWidth * (finishNum - 1) + (finishNum == totalNum ? kFillIntoChest : kFillOverNode);
  fillAreaRectTrans->SetActive(width > 0);
  fillAreaRectTrans->SetSize({std::max(width, 0), fillAreaRectTrans->Size().y});
  fillAreaRectTrans->SetLocalPosition(FillAreaStartPositionRefFor11->LocalPosition() +
                                      Vec2((pieces - totalNum) * nodeWidth, 0));
}

Vec2 DecorationOperationSlider::GetShinningFlyDestinationPosition() const {
  const auto next =
      std::ranges::find_if(numText, [](const Ref<Text>& label) { return label->GetNode()->ActiveSelf(); });
  // Once the whole chapter is finished no label is active, and the bar's own position serves
  // instead.
  return (next != numText.end() ? (*next)->GetNode() : node)->WorldPosition();
}

}  // namespace pellor
