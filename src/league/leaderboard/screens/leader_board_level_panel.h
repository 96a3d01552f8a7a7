#pragma once

#include "engine/ui/picture.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// One rung of the ladder: a gift until the player reaches its tier, and a tick from then on.
class LeaderBoardLevelPanel final : public Component {
 public:
  void Refresh(int playerTier);

 private:
  void Bind(Binder& bind) override;

  int RankLevel = 0;
  Ref<Picture> BG;
  Ref<Node> Tick;
  Ref<DelayButton> GiftButton;
};

}  // namespace pellor
