/*
 * Checked each frame, shows a hint after ten seconds without a touch, and cancels it on a touch or
 * a change in the rack. Tiles to pulse are tried first; failing those, a nearly full rack gets a
 * finger on a prop. The two remembered targets exist so that cancelling can stop exactly what was
 * started.
 */
#include "board/play/idle_hint.h"

#include "board/rules/hint_choice.h"
#include "engine/core/time.h"
#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

constexpr double kIdleSeconds = 10;

}  // namespace

IdleHint::IdleHint(Attempt& attempt, const PropBar& props)
    : attempt(attempt), props(props), LastInputTime(Time::Now()) {
  // A prop moves tiles with no touch, and the hint was chosen for where they were.
  attempt.onRackChanged.Add(attempt, [this] { CkeckActiveTile(false); });
}

void IdleHint::RecordLastTouchTime() {
  if (GameManager::UI->HasUIForm("GamePlayGuide")) return;
  const Input& input = Input::Instance();
  const bool touched = input.TouchBegan() || input.TouchHeld() || input.Held(PointerButton::Right);
  // The clock restarts after a hint as well as after a touch, so an idle player is shown one again
  // every ten seconds or so.
  if (!touched && Time::Now() - LastInputTime <= kIdleSeconds) return;
  LastInputTime = Time::Now();
  CkeckActiveTile(!touched);
}

void IdleHint::CkeckActiveTile(bool isCheckOrCancel) {
  if (isCheckOrCancel) return Show();
  // Both animations are stopped before their targets are forgotten.
  Pulse(false);
  Point(false);
  needAnimTileItems.clear();
  recordSkillItemAnim = nullptr;
}

void IdleHint::Show() {
  const Rack& rack = attempt.State().GetRack();
  // Keeps the finger on the prop already chosen instead of drawing another at random.
  if (rack.IsNearlyFull() && recordSkillItemAnim) return Point(true);
  Point(false);
  if (rack.IsFull()) return;
  needAnimTileItems = ChooseHintTiles(attempt.State());
  Pulse(true);
  if (needAnimTileItems.empty() && rack.IsNearlyFull()) ChooseProp();
}

void IdleHint::ChooseProp() {
  std::vector<HintableProp> hintable;
  for (const Ref<SkillItem>& button : props.Buttons()) {
    hintable.push_back({button->IsCanUse(), GameManager::PlayerData->CheckNum(button->Prop().item)});
  }
  // The answer is a position in hintable, which was filled in the order of the buttons.
  if (const auto index = ChooseHintProp(hintable, attempt.random)) recordSkillItemAnim = props.Buttons()[*index];
  Point(true);
}

void IdleHint::Pulse(bool isPlay) {
  for (const TileId tile : needAnimTileItems) {
    if (TileItem* view = attempt.tiles.View(tile).Get()) view->PlayImageAnim(isPlay);
  }
}

void IdleHint::Point(bool isPlay) {
  if (recordSkillItemAnim) recordSkillItemAnim->PlayFingerAnim(isPlay);
}

}  // namespace pellor
