#pragma once

#include <array>
#include <string_view>

#include "board/rules/prop_choice.h"
#include "league/objectives/objective_tables.h"
#include "player/items/total_item_data.h"
#include "widgets/guides/common_guide_menu.h"

/// The five props, and what the player pays for them.
namespace pellor {

struct PropInfo {
  TotalItemData item;
  /// The level that introduces it.
  int unlockLevel;
  int price;
  GuideType guide;
  ObjectiveType objective;
  /// Whether it has anything to act on.
  bool (*canAct)(const BoardState&) = nullptr;
  /// Its clip of "PropAnim", and how long touches stay blocked once that has played.
  std::string_view animation;
  float holdSeconds = 0;
  /// The term that explains it.
  std::string_view introduction;
};

inline constexpr PropInfo kUndo{TotalItemData::Prop_Back,
                                5,
                                200,
                                GuideType::Skill_Back,
                                ObjectiveType::Use_Undo,
                                CanUndo,
                                "03",
                                0.5f,
                                "Skill.Undo the last tile in the rack"};
inline constexpr PropInfo kShuffle{TotalItemData::Prop_ChangePos,
                                   9,
                                   500,
                                   GuideType::Skill_ChangePos,
                                   ObjectiveType::Use_Shuffle,
                                   CanShuffle,
                                   "02",
                                   1,
                                   "Skill.Shuffle all tiles on the board"};
inline constexpr PropInfo kMagnet{TotalItemData::Prop_Absorb, 13,           500,  GuideType::Skill_Absorb,
                                  ObjectiveType::Use_Magnet,  CanUseMagnet, "04", 1.5f,
                                  "Skill.Make an auto-match"};
inline constexpr PropInfo kCrane{TotalItemData::Prop_Grab,          23,          500,  GuideType::Skill_Grab,
                                 ObjectiveType::Use_Crane,          CanUseCrane, "01", 1,
                                 "Common.Move 3 surface tiles away"};
/// It has a button of its own, which is never locked.
inline constexpr PropInfo kExtraSlot{TotalItemData::Prop_AddOneStep, 6, 300, GuideType::Skill_AddOneStep,
                                     ObjectiveType::Use_ExtraSlot};

/// In the order of their buttons.
inline constexpr std::array kButtonProps{&kUndo, &kShuffle, &kMagnet, &kCrane};
inline constexpr std::array kAllProps{&kUndo, &kShuffle, &kMagnet, &kCrane, &kExtraSlot};

/// Whether the player has reached the prop's level and been given it.
bool IsUnLock(const PropInfo& prop);
/// Takes one from the player's stock, or else its price, and reports the use. Short of both, it opens the shop and
/// answers false.
bool PayFor(const PropInfo& prop);

}  // namespace pellor
