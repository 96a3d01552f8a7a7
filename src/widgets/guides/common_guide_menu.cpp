/*
 * Points a looping arrow and a tip at a place on the screen. PointDownAt positions both and shows
 * the guide, while hiding or releasing stops the arrow's tween first. ShowSkillGuide opens the
 * form and does the rest in its callback, where the button is checked again.
 */
#include "widgets/guides/common_guide_menu.h"

#include <array>

#include "framework/ui/game_ui_component.h"

namespace pellor {

PELLOR_COMPONENT(CommonGuideMenu);

namespace {

constexpr float kBounceSeconds = 0.4f;
// Indexed by PromptBoxShowDirection, so the order must follow that enum; `at` throws for a value
// past the fourth.
constexpr std::array<float, 4> kArrowRotations = {0, 180, 90, 270};

// Indexed by GuideType, in the order of its members.
constexpr std::array<std::string_view, 5> kSkillTerms = {
    "Common.Tap to expand your rack with extra Slot", "Common.Tap to undo the last tile in the rack",
    "Common.Tap to shuffle all tiles on the board", "Common.Tap to use the magnet to make an auto-match",
    "Common.Tap to move 3 surface tiles away"};

}  // namespace

void CommonGuideMenu::Bind(Binder& bind) {
  GuideMenu::Bind(bind);
  BIND(guideArrow);
}

void CommonGuideMenu::OnRelease() {
  HideGuideArrow();
  // Undoes a caller's scale, so that the next use of this guide starts at 1.
  SetArrowScale(Vec2(1));
  GuideMenu::OnRelease();
}

void CommonGuideMenu::ShowGuideArrow(Vec2 startPos, Vec2 endPos, PromptBoxShowDirection direction) {
  // Ends the previous bounce, which would otherwise pull the arrow about along with the new one.
  HideGuideArrow();
  guideArrow->SetWorldPosition(startPos);
  guideArrow->rotation = kArrowRotations.at(static_cast<size_t>(direction));
  guideArrow->SetActive(true);
  Tween arrow(guideArrow);
  // One round out and back takes 0.8 seconds.
  arrow.Sequence()
      .Append(arrow.WorldMoveTo(endPos, kBounceSeconds))
      .Append(arrow.WorldMoveTo(startPos, kBounceSeconds))
      .SetLoops(kForever);
}

void CommonGuideMenu::PointDownAt(Vec2 place) {
  tipBox->SetOkButton(false);
  // The tip stays centred across the screen and takes only its height from the place. At 0.75
  // above, it clears the arrow, which bounces between 0.3 and 0.45.
  tipBox->GetNode()->SetWorldPosition({0, place.y + 0.75f});
  ShowGuideArrow(place + Vec2(0, 0.3f), place + Vec2(0, 0.45f), PromptBoxShowDirection::Down);
  OnShow();
}

void CommonGuideMenu::HideGuideArrow() {
  Tween(guideArrow).Kill();
  guideArrow->SetActive(false);
}

void CommonGuideMenu::HideGuideImage() {
  // A fade still running would write the alpha again after it is set to zero.
  Tween(guideImage).Kill();
  guideImage->color.a = 0;
  guideImage->raycastAll = true;
  guideImage->GetNode()->catchesTouches = false;
}

void CommonGuideMenuUtil::ShowSkillGuide(GuideType type, Button* button, Owner owner, Action showFinishAction) {
  // The button is captured as a Ref so that the callback can test whether it is still there.
  GameManager::UI->ShowUIForm<CommonGuideMenu>(GameManager::UI, [=, button = Ref(button)](CommonGuideMenu& guide) {
    // Only that button closes the guide, so without it there must be none.
    if (!button || !button->GetNode()->ActiveInHierarchy()) return guide.Hide();
    guide.LiftUntilTapped(button.Get());
    guide.SetText(kSkillTerms.at(static_cast<size_t>(type)));
    guide.PointDownAt(button->GetNode()->WorldPosition());
    // Comes last, when the text and arrow are in place, and is skipped if the guide was hidden
    // above or the owner has gone.
    if (owner.Alive()) Invoke(showFinishAction);
  });
}

}  // namespace pellor
