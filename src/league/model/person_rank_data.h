#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "player/data/record_format.h"

/// The league's vocabulary, and what is saved of it.
namespace pellor {

/// The tiers. Their names are part of the store's paths and of text terms.
enum class PersonRankLevel { Bronze, Silver, Gold, Supreme };

constexpr PersonRankLevel TierAbove(PersonRankLevel tier) {
  return static_cast<PersonRankLevel>(static_cast<int>(tier) + 1);
}

enum class PersonRankState {
  /// Not yet confirmed in this term.
  None,
  Playing,
  /// The term is over and its prize waits.
  Finished,
  SendingReward,
  /// Waiting for the next term.
  End,
};

enum class RankType { None, PersonRank };

/// What a win scores, by the length of the streak before it.
inline constexpr std::array kStreakMultipliers{1, 2, 4, 6, 10};
inline constexpr int kLongestStreak = kStreakMultipliers.size() - 1;
inline constexpr int kLeagueAvatarCount = 10;

/// One player of a group.
struct PersonRankData {
  bool IsSelf() const;

  std::string Name;
  int Score = 0;
  std::string SerialNum;
  int HeadId = 0;
  /// 0 until ranked.
  int Rank = 0;

  SAVED_MEMBERS(Name, Score, SerialNum, HeadId, Rank)
};

using RankRows = std::vector<PersonRankData>;

/// Puts `own` in place of the row with its serial, or adds it, then sorts and numbers the rows. The player loses ties.
/// Gives the player's rank.
int OrderPlayerRankDatas(RankRows& rows, const PersonRankData& own);

struct PersonRankRecordedData {
  /// Forgets the term. The tier, the state, the dates, the guide's mark and the terms paid stay.
  void ResetData();

  /// Empty until the player has joined a group.
  std::string SerialNum;
  int Score = 0;
  PersonRankLevel RankLevel = PersonRankLevel::Bronze;
  /// Nothing is uploaded while it equals `Score`.
  int LastScore = 0;
  DateTime EndTime, StartTime;
  /// The points of the last win, until they have flown to the map's button.
  int ScoreInGame = 0;
  PersonRankState TaskState = PersonRankState::None;
  int LevelPass = 0;
  /// The group as last read.
  std::optional<RankRows> RankDatas;
  int ContinuousWinTime = 0, LastContinuousWinTime = 0;
  int Rank = 0;
  /// The rank that the map's button last showed, and the one that the ranking last showed.
  int LastRank = 0, LastUpRank = 0;
  bool HasShownWelcome = false;
  bool NeedToFlyMedal = false;
  bool HasShownPersonRankGuide = false;
  /// Of the last group read, in seconds since that run began.
  float LastUpdateTime = 0;
  /// The latest terms whose prizes were given, kept through every reset: a clock turned back never pays one again.
  std::vector<int> PaidTerms;

  SAVED_MEMBERS(SerialNum, Score, RankLevel, LastScore, EndTime, StartTime, ScoreInGame, TaskState, LevelPass,
                RankDatas, ContinuousWinTime, LastContinuousWinTime, Rank, LastRank, LastUpRank, HasShownWelcome,
                NeedToFlyMedal, HasShownPersonRankGuide, LastUpdateTime, PaidTerms)
};

}  // namespace pellor
