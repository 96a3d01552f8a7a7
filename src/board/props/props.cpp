/*
 * Carries a prop from a click or a forced call to its effect on the board. HandleSkillEvent makes
 * the checks and takes the payment, then either adds the extra slot at once or launches
 * ShowPropAnim, which keeps the touch gate closed for the Prop reason through the animation, the
 * effect and a short hold. Undo, crane and shuffle move the tiles in the attempt first and then
 * tween the views to their new places.
 */
#include "board/props/props.h"

#include "board/props/prop_anim.h"
#include "engine/scene/screen.h"
#include "framework/sound/sound_extension.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {
namespace {

constexpr size_t kMostOffered = 3;
constexpr float kPileRaisePixels = 18;
constexpr float kScatterScale = 1.4f;

}  // namespace

Props::Props(Attempt& attempt, PropBar& bar, Node* effectParent)
    : attempt(attempt), bar(bar), effectParent(effectParent) {
  bar.SetBtnEvent(attempt, [this](const PropInfo& prop) {
    // The explicit this-> matters: the plain names would mean the constructor's parameters, which
    // the lambda does not capture.
    if (this->attempt.gate.Admits(this->bar.ButtonOf(prop.item))) HandleSkillEvent(prop, false);
  });
}

bool Props::CanAct(const PropInfo& prop) const {
  // kExtraSlot leaves canAct null, so it has to be told apart before the pointer is called.
  return &prop == &kExtraSlot ? !attempt.data.IsUseAddSkill : prop.canAct(attempt.State());
}

void Props::HandleSkillEvent(const PropInfo& prop, bool isForceUse) {
  // Asked before the checks, since a free use stands in for both the unlocking and the payment.
  isForceUse |= bar.TakeFreeUse(prop);
  SkillItem* button = bar.ItemOf(prop.item);
  if (button && !isForceUse && !IsUnLock(prop)) {
    UIExtension::ShowWeakHintAt("Theme.Unlock at Level {0}", {0, -0.2f}, {std::to_string(prop.unlockLevel)});
    return button->ShowLockAnim();
  }
  // CanAct comes before PayFor, so a prop with nothing to act on takes neither stock nor coins.
  if (!CanAct(prop) || !(isForceUse || PayFor(prop))) return;
  if (!button) return ShowAddOneStepSkill();
  if (!isForceUse) bar.ShowSkillItm(*button);
  Launch(attempt, ShowPropAnim(&prop));
}

Routine Props::ShowPropAnim(const PropInfo* prop) {
  // Only a forced use can come while another prop is at work.
  while (attempt.gate.IsClosedFor(TouchGate::Reason::Prop)) co_await NextFrame();
  attempt.gate.Close(TouchGate::Reason::Prop);
  co_await PropAnim::Play(prop, effectParent, attempt);

  if (prop == &kUndo) Undo();
  if (prop == &kShuffle) ChangeTotalTilePos();
  // Launched rather than awaited, so the magnet's hold of 1.5 seconds runs alongside its pull
  // instead of after it.
  if (prop == &kMagnet) Launch(attempt, MapTileToChooseTileDict());
  if (prop == &kCrane) UseCoinContinueLevel();
  co_await Seconds(prop->holdSeconds);
  attempt.gate.Open(TouchGate::Reason::Prop);
}

void Props::Undo() {
  if (const std::optional<TileId> tile = ChooseUndoTile(attempt.State())) ChooseTileToBackTileItems(*tile, 0);
}

void Props::UseCoinContinueLevel() {
  // The index starts at 1 and staggers the flights: three tiles set off after 0.6, 0.8 and 1
  // second. Undo passes 0 and sets off after 0.4.
  for (int index = 0; const TileId tile : ChooseCraneTiles(attempt.State())) ChooseTileToBackTileItems(tile, ++index);
}

void Props::ChooseTileToBackTileItems(TileId tile, int index) {
  const HoldingRow& row = attempt.State().GetHoldingRow();
  const int column = row.NextColumn();
  attempt.tiles.MoveToHoldingRow(tile, column);
  // The height is read after the move, when the tile is in the row. Each step of height adds 18
  // pixels, so a height of 2 gives 36 before the conversion to world units.
  const float raise = static_cast<float>(row.HeightOf(tile)) * kPileRaisePixels * kWorldUnit / Screen::PixelSize().y;

  Tween tween(attempt.tiles.NodeOf(tile));
  tween.Sequence()
      .AppendInterval(static_cast<float>(index) * 0.2f + 0.4f)
      .AppendCallback(attempt, [] { SoundExtension::PlayAudio(SoundType::SFX_UndoTool); })
      .Append(tween.MoveTo(attempt.tiles.Stage().GetBackPos(column) + Vec2(0, raise), 0.2f).SetEase(Ease::OutSine))
      .Join(tween.ScaleTo(1, 0.2f).SetEase(Ease::OutSine))
      .Join(tween.RotateTo(0, 0.2f));
  attempt.onRackChanged.Emit();
}

void Props::ChangeTotalTilePos() {
  SoundExtension::PlayAudio(SoundType::SFX_ShuffleTool);
  const std::vector<TileId> order = ChooseShuffleOrder(attempt.State(), attempt.random);
  attempt.tiles.Rearrange(order);
  for (const TileId tile : order) {
    Node* view = attempt.tiles.NodeOf(tile);
    Tween tween(view);
    // Rearrange has already assigned the new slots, so SlotOf gives the destination. A view now at
    // (1, 2) first flies out to (1.4, 2.8) and then to its slot.
    tween.Sequence()
        .Append(tween.MoveTo(view->LocalPosition() * kScatterScale, 0.4f).SetEase(Ease::OutBack))
        .Append(tween.MoveTo(attempt.State().SlotOf(tile)->position, 0.4f).SetEase(Ease::OutBack));
  }
  attempt.onRackChanged.Emit();
}

Routine Props::MapTileToChooseTileDict() {
  SoundExtension::PlayAudio(SoundType::SFX_MagnetTool);
  const std::vector<TileId> pulled = ChooseMagnetTiles(attempt.State(), attempt.random);
  for (const TileId tile : pulled) {
    // A lifted tile stops covering others but still counts as on the board until PullIntoRack
    // takes it after the wait.
    attempt.tiles.Lift(tile);
    attempt.tiles.View(tile)->PlayPropAbsorbAnim();
  }
  co_await Seconds(TileItem::kPickUpSeconds);
  attempt.PullIntoRack(pulled);
}

void Props::ShowAddOneStepSkill() {
  // This flag makes CanAct refuse a second extra slot in the same attempt.
  attempt.data.IsUseAddSkill = true;
  attempt.tiles.AddExtraSlot();
  bar.ExtraSlot().Vanish(attempt, effectParent.Get());
  attempt.onRackChanged.Emit();
}

std::vector<TotalItemType> Props::GetCanUseSkills() {
  std::vector<TotalItemType> usable;
  if (CanAct(kExtraSlot)) usable.push_back(kExtraSlot.item.Type());
  for (const Ref<SkillItem>& button : bar.Buttons()) {
    // An ad watched for a prop that has nothing to act on would be wasted.
    if (button->IsCanUse() && CanAct(button->Prop())) usable.push_back(button->Prop().item.Type());
  }
  // Random removal keeps the first buttons from always winning. With five usable props two rounds
  // run, and the three left keep their order.
  while (usable.size() > kMostOffered) {
    usable.erase(usable.begin() + attempt.random.Range(0, static_cast<int>(usable.size())));
  }
  return usable;
}

}  // namespace pellor
