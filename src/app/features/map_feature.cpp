#include "app/features/features.h"

namespace pellor::MapFeature {

void Install() {}

void ShowLevelBtnAnim() {}

}  // namespace pellor::MapFeature
