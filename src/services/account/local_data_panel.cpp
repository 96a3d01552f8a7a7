/*
 * Registers the panel, which adds nothing to its base popup.
 */
#include "services/account/local_data_panel.h"

namespace pellor {

PELLOR_COMPONENT(LocalDataPanel);

}  // namespace pellor
