/*
 * Slides the map's layers in and out and stacks the entrances along the side edges. Showing a
 * layer carries it past its resting place and back, hiding sends it off, and both first kill
 * whatever motion the other left running, so the two never pull at the same node. A side edge lays
 * its forms out by serial number, and the right one may first drop a form to make room.
 */
#include "map/groups/map_groups.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "engine/tween/tween.h"

namespace pellor {

PELLOR_COMPONENT(MapLeftUIManager);
PELLOR_COMPONENT(MapRightUIManager);
PELLOR_COMPONENT(MapTopUIManager);
PELLOR_COMPONENT(MapSliderUIManager);
PELLOR_COMPONENT(MapBgUIManager);
PELLOR_COMPONENT(MapBottomUIManager);
PELLOR_COMPONENT(MapCenterUIManager);
PELLOR_COMPONENT(MapAreaUIManager);
PELLOR_COMPONENT(MapBgManager);

namespace {

constexpr int kRoomyEntrances = 4;
constexpr int kMostEntrances = 5;
constexpr Vec2 kFirstEntrance{72.4f, -580};

}  // namespace

void SlidingGroup::OnShow() {
  Tween tween(node);
  tween.Kill();
  tween.Sequence()
      .Append(tween.AnchorMoveTo(slide.overshoot, slide.stepSeconds))
      .Append(tween.AnchorMoveTo(slide.shown, slide.stepSeconds))
      .SetDelay(slide.delay);
}

void SlidingGroup::OnHide(bool skipAnim) {
  Tween(node).Kill();
  Motion leaving = Tween(node).AnchorMoveTo(slide.hidden, slide.hideSeconds);
  // A layer with `maySkipHiding` off plays its way out even when the caller asks to skip it.
  if (skipAnim && slide.maySkipHiding) leaving.Complete();
}

void SideGroup::RefreshLayout() {
  // Strictly taller than 16:9: 1080 by 2400 gives 21600 against 17280 and counts, 1080 by 1920
  // gives a tie and does not.
  const bool isTall = Screen::PixelSize().y * 9 > Screen::PixelSize().x * 16;
  const bool tight = UIFormCount() > kRoomyEntrances && !isTall;
  std::vector<Ref<UIForm>> forms = GetAllUIForms();
  std::ranges::sort(forms, {}, [](const Ref<UIForm>& form) { return form->SerialId(); });
  // `inwards` mirrors only x, so the right edge starts at -72.4. Places then run down from -580:
  // -809, -1038 and so on, or -795, -1010 when tight.
  for (Vec2 place = kFirstEntrance * Vec2(inwards, 1); const Ref<UIForm>& form : forms) {
    form->GetNode()->anchoredPosition = place;
    form->GetNode()->scale = Vec2(tight ? 0.95f : 1);
    place.y -= tight ? 215 : 229;
  }
}

void MapRightUIManager::RefreshLayout() {
  for (const std::string& name : canHideEntranceNames) {
    // Hiding it refreshes the group, and so lays the others out.
    if (UIForm* spare = GetUIForm(name); spare && UIFormCount() > kMostEntrances) return spare->Hide();
  }
  SideGroup::RefreshLayout();
}

}  // namespace pellor
