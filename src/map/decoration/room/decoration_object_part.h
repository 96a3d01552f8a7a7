#pragma once

#include <vector>

#include "engine/layout/binder.h"
#include "engine/ui/picture.h"

namespace pellor {

/// The art of an item in one state. Its first child is what the change animations move.
class DecorationObjectPart final : public Component {
 public:
  Node* Content() const { return node->Child(0); }

  /// The pulsing light of an item that is on offer: its strength pulses as a red light would, and it sweeps across.
  void SetToRedShine();
  void SetToNormal();

  Ref<Node> effectRootForCharacterDisappear;

 private:
  void Bind(Binder& bind) override;
  void SetMaterial(const Material& material);
  void Shine();

  std::vector<Picture*> pictures;
  Scope shining;
  float pulse = 1;
  /// How far the band has crossed the picture.
  float sweep = 0;
};

}  // namespace pellor
