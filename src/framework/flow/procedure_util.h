#pragma once

#include "framework/events/event_component.h"

/// How a screen asks to go from the map into a level and back.
namespace pellor::ProcedureUtil {

inline void ProcedureMapToGame() { GameManager::Event->Fire(CommonEventType::MapToGame); }
inline void ProcedureGameToMap() { GameManager::Event->Fire(CommonEventType::GameToMap); }
/// Start-up goes on to the map by itself.
inline void ProcedureMenuToMap() {}

}  // namespace pellor::ProcedureUtil
