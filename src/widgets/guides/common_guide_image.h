#pragma once

#include <optional>

#include "engine/core/action.h"
#include "engine/ui/picture.h"

namespace pellor {

enum class HighlightAreaType { Circle, Rect };

/// A guide's dimming, which catches every touch. It can leave a hole, to see and to touch through.
class CommonGuideImage : public Picture {
 public:
  /// The centre is a world position; the sizes are canvas units out from it.
  void OnInit(Vec2 center, float radius) { OpenHole(HighlightAreaType::Circle, center, Vec2(radius)); }
  void OnInit(Vec2 center, float rectX, float rectY) { OpenHole(HighlightAreaType::Rect, center, {rectX, rectY}); }
  /// Closes the hole and drops the callbacks.
  void OnReset();

  bool CatchesTouchAt(Vec2 canvasPoint) const override { return !LetsThrough(canvasPoint); }
  void Draw(DrawList& list, const Placement& placement) override;

  /// Where touches go through, when that is not where the hole is drawn.
  std::optional<Vec2> raycastCenter;
  /// Touches go through everywhere.
  bool raycastAll = false;
  /// Each runs once: at any touch, and then for one in or outside the hole. Wrap them with `Guarded`.
  Action onAreaClick, onTargetAreaClick, onNonTargetAreaClick;
  float inputDelayTime = 0.5f;

 private:
  struct Hole {
    HighlightAreaType type;
    Vec2 center;
    Vec2 reach;
  };

  void Update() override;
  void OpenHole(HighlightAreaType type, Vec2 center, Vec2 reach);
  bool LetsThrough(Vec2 canvasPoint) const;

  std::optional<Hole> hole;
  float timer = 0;
};

}  // namespace pellor
