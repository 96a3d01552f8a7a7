#pragma once

#include "framework/core/kestrum_component.h"
#include "framework/data/value_store.h"
#include "framework/game_manager.h"

namespace pellor {

/// Named values that one feature leaves for another during a run.
class DataNodeComponent final : public KestrumComponent, public ValueStore {};

}  // namespace pellor
