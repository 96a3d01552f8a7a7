#pragma once

#include <concepts>

#include "framework/tasks/task_manager_base.h"

/// The bases and the notice set aside for competitions between teams.
namespace pellor {

class CompetitionTask : public Object {};

template <std::derived_from<CompetitionTask> Task>
class CompetitionTaskManager : public TaskManagerBase {};

struct MyTeamInfoGotEventArgs {};

}  // namespace pellor
