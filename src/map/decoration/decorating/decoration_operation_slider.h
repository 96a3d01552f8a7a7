#pragma once

#include <vector>

#include "engine/layout/binder.h"
#include "engine/text/text.h"

namespace pellor {

/// The bar with a node for each item of the chapter. It ends at the chest, so a shorter one starts further right.
class DecorationOperationSlider final : public Component {
 public:
  void SetSliderValue(int finishNum, int totalNum);
  /// The world position of the first unfinished node.
  Vec2 GetShinningFlyDestinationPosition() const;

 private:
  void Bind(Binder& bind) override;

  /// The marks run from right to left, the others from left to right.
  std::vector<Ref<Node>> backGroundGOs, foreGroundMarks;
  std::vector<Ref<Text>> numText;
  Ref<Node> fillAreaRectTrans, FillAreaStartPositionRefFor11;
  int nodeWidth = 69;
};

}  // namespace pellor
