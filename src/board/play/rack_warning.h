#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/picture.h"

namespace pellor {

/// The rack's floor, which throbs red while at most one place is free.
class RackWarning {
 public:
  void Bind(Binder& bind);
  void ShowRedBottomBG(bool isNearlyFull);

 private:
  Ref<Picture> RedBottomBG, BlackBottomBG;
  Motion redBGSequece;
};

}  // namespace pellor
