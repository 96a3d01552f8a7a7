#pragma once

#include "engine/layout/binder.h"
#include "engine/text/text.h"
#include "engine/ui/picture.h"
#include "map/decoration/decoration_tables.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

class DecorationOperationPanel;

/// The button that stands on an offered item, with its icon and its price. A tap buys the item.
class UnlockDecorationItemBtn final : public Component {
 public:
  void Init(int inputAreaID, int inputIndex, DecorationOperationPanel* inputParentPanel);
  void OnButtonClicked();
  void OnRelease();
  /// -1 without an item.
  int StarCost() const { return decorateItemCache ? decorateItemCache->Cost : -1; }

  Ref<DelayButton> delayButton;

 private:
  void Bind(Binder& bind) override;
  void OnStarFlyFinished_NotLastOne();
  Routine OnStarFlyFinished();
  void Decorate();

  Ref<Picture> unlockIconImage;
  Ref<Text> unlockCostText;
  Ref<Node> availableEffect;
  const DecorateItem* decorateItemCache = nullptr;
  int indexCache = 0;
  DecorationOperationPanel* parentPanelCache = nullptr;
  /// From the payment until the room takes over.
  Scope purchase;
  bool awaitingRoom = false;
};

}  // namespace pellor
