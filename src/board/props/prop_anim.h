#pragma once

#include "board/props/prop_catalogue.h"
#include "engine/animation/skeleton.h"

namespace pellor {

/// The little show that a prop puts on, over a darkened board, before it acts.
class PropAnim final : public Component {
 public:
  /// Ends when the prop should act; at once when the animation cannot be loaded. `owner` is the routine's own.
  static Routine Play(const PropInfo* prop, Ref<Node> parent, Owner owner);

 private:
  void Bind(Binder& bind) override;

  Ref<Skeleton> skeleton;
  Ref<Node> overlay, boneFollower;
};

}  // namespace pellor
