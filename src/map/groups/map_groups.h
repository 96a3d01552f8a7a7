#pragma once

#include <string>
#include <vector>

#include "framework/ui/ui_group.h"

/// The map's layers, and how each comes and goes as a whole.
namespace pellor {

/// A layer that slides in, a little too far and back, and out again.
class SlidingGroup : public UIGroup {
 public:
  struct Slide {
    Vec2 overshoot, shown;
    float delay, stepSeconds;
    Vec2 hidden;
    float hideSeconds;
    bool maySkipHiding = true;
  };

  SlidingGroup(std::string name, const Slide& slide) : UIGroup(std::move(name)), slide(slide) {}
  void OnShow() override;
  void OnHide(bool skipAnim) override;

 private:
  Slide slide;
};

/// Stacks its entrances down one edge, in the order they were made.
class SideGroup : public SlidingGroup {
 public:
  /// `inwards` is 1 at the left edge and -1 at the right.
  SideGroup(std::string name, float inwards)
      : SlidingGroup(std::move(name), {{60 * inwards, 0}, {0, 0}, 0.15f, 0.15f, {-300 * inwards, 0}, 0.2f}),
        inwards(inwards) {}
  void RefreshLayout() override;

 private:
  float inwards;
};

struct MapLeftUIManager final : SideGroup {
  MapLeftUIManager() : SideGroup("LeftUI", 1) {}
};

struct MapRightUIManager final : SideGroup {
  MapRightUIManager() : SideGroup("RightUI", -1) {}
  void RefreshLayout() override;

  /// The forms that give way when the edge is crowded.
  std::vector<std::string> canHideEntranceNames{"NewPlayerPackageEntrance"};
};

struct MapTopUIManager final : SlidingGroup {
  MapTopUIManager() : SlidingGroup("TopUI", {{0, -1010}, {0, -960}, 0, 0.2f, {0, -460}, 0.1f}) {}
};

struct MapSliderUIManager final : SlidingGroup {
  MapSliderUIManager() : SlidingGroup("SliderUI", {{0, 980}, {0, 960}, 0, 0.2f, {0, 600}, 0.2f, false}) {}
};

struct MapBgUIManager final : UIGroup {
  MapBgUIManager() : UIGroup("BgUI") {}
  void OnShow() override { node->SetActive(true); }
};

struct MapBottomUIManager final : UIGroup {
  MapBottomUIManager() : UIGroup("BottomUI") {}
};

struct MapCenterUIManager final : UIGroup {
  MapCenterUIManager() : UIGroup("CenterUI", UIGroupType::Dynamic) {}
};

/// One of the layers "Area1" to "Area5", named by its node's id.
struct MapAreaUIManager final : UIGroup {
  void OnShow() override { node->SetActive(true); }
  void OnHide(bool) override { node->SetActive(false); }
};

struct MapBgManager final : Component {};

}  // namespace pellor
