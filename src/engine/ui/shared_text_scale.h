#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace pellor {

class Text;

/// Buttons of one size under one parent, side by side or in a grid, read as a set: those that carry this draw their
/// texts of the same name at one scale, that of the one that had to shrink most.
class SharedTextScale : public Component {
 protected:
  void OnEnable() override;

 private:
  void LateUpdate() override;
  bool IsAlike(const Node& other) const;

  std::vector<Ref<Text>> texts;
};

}  // namespace pellor
