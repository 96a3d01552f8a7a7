#pragma once

namespace pellor {

/// Adds the framework's own components to the root, in the order of their turns in the module loop.
void AddFrameworkComponents();

}  // namespace pellor
