#include "app/features/features.h"
#include "events/climb/climb_beanstalk_task_manager.h"

namespace pellor::ClimbFeature {

void CreateTaskManager() { GameManager::Task->CreateTaskManager(GameManager::Task->ClimbBeanstalkTaskManager); }

bool CheckActivityState() { return false; }

void FlyReward() {}

}  // namespace pellor::ClimbFeature
