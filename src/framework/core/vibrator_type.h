#pragma once

namespace pellor {

/// How long a vibration lasts.
enum class EVibatorType { VeryShort, Short, Normal, Long, VeryLong };

}  // namespace pellor
