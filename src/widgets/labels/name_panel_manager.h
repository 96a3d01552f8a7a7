#pragma once

#include <string_view>

#include "engine/text/text.h"

namespace pellor {

/// A player's name, shown literally on one line. Names in Latin letters get the game's display font and all others a
/// plain one. The layout `PlayerName` is one.
class NamePanelManager final : public Component {
 public:
  void OnInit(std::string_view name);

 private:
  void Bind(Binder& bind) override;

  Ref<Text> normalName, tmpName;
};

}  // namespace pellor
