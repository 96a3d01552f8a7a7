/*
 * Fills the hooks through which other folders reach the background table and the decoration
 * progress, and passes the level button's animation on to the home screen.
 */
#include "app/features/features.h"
#include "board/popups/background_goal.h"
#include "framework/ui/game_ui_component.h"
#include "map/backgrounds/background_table.h"
#include "map/decoration/decoration_model.h"
#include "map/home/map_top_panel_manager.h"

namespace pellor::MapFeature {

void Install() {
  // The table is read inside the hook, at each call. `Install` runs before any table is read, so a
  // lookup out here would come too early.
  BackgroundHooks::Instance().goalAfter = [](int level) -> std::optional<BackgroundGoal> {
    const std::optional<DTBGID::NextFree> next = DTBGID::Get().GetLevelBGData(level);
    if (!next) return std::nullopt;
    return BackgroundGoal{next->lastUnLockLevel, next->nextUnLockLevel, next->unlockBGID,
                          BGSmallUtil::GetSprite(next->unlockBGID)};
  };
  PlayerDataHooks::Instance().decoration = []() -> IDecorationProgress& { return DecorationModel::Instance(); };
}

void ShowLevelBtnAnim() {
  if (auto* home = GameManager::UI->GetUIForm<MapTopPanelManager>()) home->ShowLevelBtnAnim();
}

}  // namespace pellor::MapFeature
