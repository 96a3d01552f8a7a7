/*
 * Records the end of a level in analytics, tasks, objectives and rewards, and quiets the music for
 * a jingle. A win advances the player only if the level played is the player's current one, while
 * coins and a star are granted for either. The player's level is read before it is advanced, since
 * the events and the comparison need the old number.
 */
#include "board/play/level_outcome.h"

#include "board/play/current_level.h"
#include "board/tables/level_tables.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_extension.h"
#include "framework/tasks/task_component.h"
#include "league/objectives/objective_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "services/core/firebase_component.h"

namespace pellor {
namespace {

constexpr int kMilestoneInterval = 5;
// Not included: level 2495 is the last to send an event of its own.
constexpr int kMilestonesEnd = 2500;

/// Makes room for a jingle. The music comes back even when the level has been left by then.
void RestMusic(float seconds) {
  SoundExtension::StopMusic(0.1f);
  Delay(GameManager::PlayerData, seconds, [] { SoundExtension::PlayMusic(GameManager::PlayerData->BGMusicName()); });
}

}  // namespace

WellDoneData LevelOutcome::RecordWin(const PellorPanelData& data) {
  PlayerDataComponent& player = *GameManager::PlayerData;
  const int level = player.NowLevel();
  CurrentLevel::Record("Level_Win");
  if (level % kMilestoneInterval == 0 && level < kMilestonesEnd) {
    GameManager::Firebase->RecordMessageByEvent(fmt::format("Level_Win_{0}", level));
  }
  RestMusic(2.2f);
  player.RecordPlayerLevelWinBehavior();
  player.RecordPlayerLevelWinByDaliy_Rate(level);
  // Winning any other level leaves the player's level, objectives and LevelPass count as they
  // were.
  if (data.LevelNum == level) {
    GameManager::Objective->ChangeObjectiveProgress(ObjectiveType::Pass_Levels, 1);
    GameManager::Objective->ChangeObjectiveProgress(ObjectiveType::Clear_Tiles, data.PellorData.TotalCount());
    player.SetWinLastGame(true);
    player.SetNowLevel(level + 1);
    GameManager::Task->AddTargetCollection(TaskTarget::LevelPass, 1);
  }
  GameManager::Task->ConfirmTargetCollection();

  // Looked up by the level that was played, because the player's own may have moved on above.
  const LevelType type = DTLevelUtil::GetLevelType(player.RealLevel(data.LevelNum));
  RewardManager::Instance().AddNeedGetReward(TotalItemData::Coin, type.CoinNum);
  RewardManager::Instance().AddNeedGetReward(TotalItemData::Star, 1);
  // The last value is read after the advance: winning level 12 as the current level gives 12 and
  // 13.
  return {type.CoinNum, type.ADButton == 1, type.CoinsTimesNum, data.LevelNum, player.NowLevel()};
}

void LevelOutcome::RecordLoss() {
  CurrentLevel::Record("Level_Fail");
  RestMusic(2.5f);
  SoundExtension::PlayAudio(SoundType::LOSE);
}

}  // namespace pellor
