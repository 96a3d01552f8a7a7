#include "app/features/features.h"

namespace pellor::ObjectivesFeature {

void Install() {}

void Initialize() {}

void RememberIncomplete() {}

bool ShowGuide() { return false; }

}  // namespace pellor::ObjectivesFeature
