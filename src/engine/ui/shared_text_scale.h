#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace pellor {

class Text;

/// Buttons side by side read as a set, so those that carry this, share a parent and stand level with each other draw
/// their texts of the same name at one scale: that of the one that had to shrink most.
class SharedTextScale : public Component {
 protected:
  void OnEnable() override;

 private:
  void LateUpdate() override;
  bool StandsBeside(const Node& other) const;

  std::vector<Ref<Text>> texts;
};

}  // namespace pellor
