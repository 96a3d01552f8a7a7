/*
 * Shows the play button's level number and difficulty look, and animates the step to a new level.
 * The number comes from a stored value that can lag behind the player's real level; PlayLevelAnim
 * brings it up to date partway through the bounce and redraws.
 */
#include "map/home/map_level_btn.h"

#include "board/tables/level_tables.h"
#include "engine/animation/particles.h"
#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/data/data_node_component.h"
#include "framework/tasks/task_component.h"
#include "player/data/player_data_component.h"

namespace pellor {

PELLOR_COMPONENT(MapLevelBtn);

namespace {

constexpr char kShownLevel[] = "NowLevel";
/// At the bottom of the squash.
constexpr float kNumberChangesAfter = 0.28f;

}  // namespace

void MapLevelBtn::Bind(Binder& bind) { BIND(Hard_Objs, Level_Glyphons, UILevel_Effect, BodyObj, Level_Btn); }

void MapLevelBtn::SetLevelText() {
  // The player's present level stands in when nothing has been stored.
  const int level = GameManager::DataNode->GetData(kShownLevel, GameManager::PlayerData->NowLevel());
  const int difficulty = DTLevelUtil::GetLevelHard(GameManager::PlayerData->RealLevel(level));
  // Exactly the look whose index equals the difficulty stays on; a difficulty beyond the list
  // would turn them all off.
  for (int index = 0; const Ref<Node>& look : Hard_Objs) look->SetActive(index++ == difficulty);
  for (const Ref<GlyphonLocalize>& label : Level_Glyphons) label->SetParameterValue("{0}", level);
}

// The squash ends at 0.25 s and the rebound at 0.4 s, when `finishAction` runs. The number changes
// at 0.28 s, on a timer of its own.
void MapLevelBtn::PlayLevelAnim(Owner owner, Action finishAction) {
  Tween body(BodyObj);
  body.Sequence()
      .Append(body.ScaleTo({1.26f, 0.85f}, 0.25f).SetEase(Ease::OutSine))
      .AppendCallback(this, [this] { PlayLevelBtnEffect(); })
      .Append(body.ScaleTo(1, 0.15f).SetEase(Ease::OutBack))
      .OnComplete(std::move(owner), std::move(finishAction));
  GameManager::Task->AddDelayTriggerTask(this, kNumberChangesAfter, [this] {
    // Stored before the redraw, because SetLevelText reads this value back.
    GameManager::DataNode->SetData(kShownLevel, GameManager::PlayerData->NowLevel());
    SetLevelText();
  });
}

void MapLevelBtn::PlayLevelBtnEffect() { Particles::PlayAll(UILevel_Effect.Get()); }

}  // namespace pellor
