#pragma once

#include "services/closable_popup.h"

namespace pellor {

/// The panel that holds this device's record, a `LocalDataPanelManager` row. Nothing opens it yet.
class LocalDataPanel final : public ClosablePopup {};

}  // namespace pellor
