#include "app/features/features.h"
#include "framework/data/data_node_component.h"
#include "league/objectives/objective_component.h"
#include "league/objectives/objective_entrance.h"

namespace pellor::ObjectivesFeature {

void Install() {
  GameManager::Add(GameManager::Objective);
  GameManager::Objective->listBackgrounds = [] { return std::vector<ObjectiveComponent::Background>(); };
  GameManager::Objective->listTileSkins = [] { return std::vector<int>(); };
}

void Initialize() { GameManager::Objective->Initialize(); }

void RememberIncomplete() {
  GameManager::DataNode->SetData(kNoCompleteObjectiveIds, GameManager::Objective->GetObjectiveStatusIdByLevel(false));
}

bool ShowGuide() {
  if (ObjectiveEntrance::Instance) ObjectiveEntrance::Instance->ShowGuide();
  return ObjectiveEntrance::Instance;
}

}  // namespace pellor::ObjectivesFeature
