/*
 * Decides whether the player has a prop and settles the payment for one use of it, both through
 * the global player data. Payment tries the stock first and coins second; only once one of them
 * has paid is the use recorded and counted towards the prop's objective.
 */
#include "board/props/prop_catalogue.h"

#include "board/play/current_level.h"
#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"
#include "league/objectives/objective_component.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"

namespace pellor {

bool IsUnLock(const PropInfo& prop) {
  const PlayerDataComponent& player = *GameManager::PlayerData;
  return player.NowLevel() >= prop.unlockLevel && player.IsSkillUnlock(prop.item.Type());
}

bool PayFor(const PropInfo& prop) {
  PlayerDataComponent& player = *GameManager::PlayerData;
  const bool fromStock = player.UseItem(prop.item, 1);
  // The other props open with an animation, which the coins' sound would talk over.
  const bool playCoinSound = &prop == &kExtraSlot;
  // The short circuit leaves the coins alone when the stock has paid: undo costs nothing with one
  // in stock, and 200 coins with none.
  if (!fromStock && !player.UseItem(TotalItemData::Coin, prop.price, playCoinSound)) {
    CurrentLevel::Record("Level_Prop_Purchase_Fail");
    GameManager::UI->ShowUIForm("ShopMenuManager", true);
    return false;
  }
  GameManager::Firebase->RecordMessageByEvent(fromStock ? "Level_Prop_Use" : "Level_Prop_Purchase",
                                              {{"Level", player.NowLevel()}, {"PropID", prop.item.ID}});
  GameManager::Objective->ChangeObjectiveProgress(prop.objective, 1);
  return true;
}

}  // namespace pellor
