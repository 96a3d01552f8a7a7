#pragma once

#include "board/editor/developer_scenes.h"
#include "framework/flow/fsm.h"

namespace pellor {

/// The data node that sends start-up to the level editor in place of the map.
inline constexpr char kOpenLevelEditor[] = "OpenLevelEditor";

/// Hands the rest of the run to the developer's scenes.
class ProcedureEditor final : public FsmState {
  void OnEnter() override { DeveloperScenes::OpenEditor(); }
  void OnUpdate(float, float) override {}
};

}  // namespace pellor
