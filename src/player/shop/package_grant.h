#pragma once

#include "engine/core/action.h"
#include "player/shop/shop_package_data.h"

namespace pellor {

/// Saves and queues a package's contents, runs the granting screen's own step, and switches pop-up ads off, as every
/// package does.
void GrantPackage(ProductNameType package, const Action& successStep);

}  // namespace pellor
