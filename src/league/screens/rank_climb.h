#pragma once

#include <optional>
#include <utility>

#include "league/screens/person_rank_panel_manager.h"
#include "widgets/lists/scroll_area.h"

namespace pellor {

/// A long way up a ranking: the player's row is lifted off the list, which rushes past beneath it while its rank counts
/// down, and is then set down in its new place.
struct RankClimb {
  /// In lengths of the list a frame: it gathers speed over the first tenth of the way and loses it towards the end.
  float GetSpeed(float progress) const;
  static Routine Play(RankClimb climb);

  Ref<ScrollArea> list;
  Ref<PersonRankPanelManager> ownPanel;
  int fromRank = 0, toRank = 0;
  /// When given, the panel's score counts from the first to the second as it climbs.
  std::optional<std::pair<int, int>> scores;
  int targetIndex = 0;
  float startSpeed = 0, maxSpeed = 0, endSpeed = 0;
  /// The row is set down once it is this far below the top of the view, in world units.
  float landingDepth = 0;
  /// However long the list, the scroll takes no longer than this: the speeds are raised alike where it would.
  float longestSeconds = 4;
};

}  // namespace pellor
