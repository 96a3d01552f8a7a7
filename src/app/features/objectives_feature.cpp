/*
 * Adds the objectives component, gives it the backgrounds and tile skins from the game's tables,
 * and passes on the flow's requests. `Install` has to come first, as `Initialize` and
 * `RememberIncomplete` use the component it adds.
 */
#include "app/features/features.h"
#include "board/tables/tile_table.h"
#include "framework/data/data_node_component.h"
#include "framework/data/data_table_component.h"
#include "league/objectives/objective_component.h"
#include "league/objectives/objective_entrance.h"
#include "map/backgrounds/background_table.h"

namespace pellor::ObjectivesFeature {

void Install() {
  GameManager::Add(GameManager::Objective);
  // Both lists are built afresh from the tables at each call, so installing the hooks reads no
  // table.
  GameManager::Objective->listBackgrounds = [] {
    std::vector<ObjectiveComponent::Background> backgrounds;
    for (const BGItemData& row : DTBGID::Get().BGItemDatas)
      backgrounds.push_back({row.ID, row.Theme, row.BGUnlockLevel, row.BGPrice});
    return backgrounds;
  };
  GameManager::Objective->listTileSkins = [] {
    std::vector<int> ids;
    for (const TileData& skin : GameManager::DataTable->GetDataTable<DTTileID>()->TileDatas) ids.push_back(skin.ID);
    return ids;
  };
}

void Initialize() { GameManager::Objective->Initialize(); }

void RememberIncomplete() {
  GameManager::DataNode->SetData(kNoCompleteObjectiveIds, GameManager::Objective->GetObjectiveStatusIdByLevel(false));
}

bool ShowGuide() {
  if (ObjectiveEntrance::Instance) ObjectiveEntrance::Instance->ShowGuide();
  // The entrance is looked up again after `ShowGuide`, so the answer tells whether it exists at
  // this point.
  return static_cast<bool>(ObjectiveEntrance::Instance);
}

}  // namespace pellor::ObjectivesFeature
