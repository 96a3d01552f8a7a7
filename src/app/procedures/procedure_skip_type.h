#pragma once

namespace pellor {

/// The kind of arrival at the map that is under way.
enum class ProcedureSkipType { None, MenuToMap, MenuToGame, GameToMap };

/// The name under which the procedures keep it.
inline constexpr char kSkipTypeSlot[] = "ProcedureSkipType";

}  // namespace pellor
