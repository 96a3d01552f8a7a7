#pragma once

#include <map>

#include "board/tiles/tile_views.h"

namespace pellor {

/// Flies tiles to their places in the rack. A tile has one flight at a time, and one that is sent elsewhere in mid-air
/// makes up the time it has already flown.
class RackFlights {
 public:
  enum class Style { Instant, Arriving, Shifting };

  explicit RackFlights(const TileViews& tiles) : tiles(tiles) {}

  /// `onLanded` is dropped with the flight, if another replaces it.
  void TilePosMove(const Rack::Move& move, Style style, Action onLanded);

 private:
  struct Flight {
    Motion motion;
    double startTime = 0;
  };

  const TileViews& tiles;
  std::map<TileId, Flight> recordSequenceDict;
};

}  // namespace pellor
