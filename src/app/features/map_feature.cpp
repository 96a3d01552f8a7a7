#include "app/features/features.h"
#include "map/decoration/decoration_model.h"

namespace pellor::MapFeature {

void Install() {
  PlayerDataHooks::Instance().decoration = []() -> IDecorationProgress& { return DecorationModel::Instance(); };
}

void ShowLevelBtnAnim() {}

}  // namespace pellor::MapFeature
