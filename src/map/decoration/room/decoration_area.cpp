/*
 * Runs one chapter's room by passing each request on to its slots and to the people standing in
 * it. On opening, every slot gets its identity and its saved state; a purchase then replays one
 * slot's change. Slots are counted from 0 here and in the model, but from 1 in `positionID`.
 */
#include "map/decoration/room/decoration_area.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/events/event_component.h"
#include "framework/sound/sound_extension.h"
#include "map/decoration/decoration_model.h"
#include "map/decoration/room/cheer.h"
#include "map/decoration/room/click_to_play_dialog.h"
#include "player/data/player_data_events.h"

namespace pellor {

PELLOR_COMPONENT(DecorationArea);

void DecorationArea::Bind(Binder& bind) { BIND(areaId, decorationObjects, audioForCharacterActiveAnim); }

void DecorationArea::OnInit() {
  for (int slot = 0; const Ref<DecorationObject>& object : decorationObjects) {
    object->areaID = areaId;
    // Both ids must be set before the slot's own `OnInit`, which builds the names of its parts
    // from them.
    object->positionID = slot + 1;
    // A positive decoration type shows state 1, anything else state 0. The counter moves on only
    // here, after `positionID` has used it.
    object->OnInit(DecorationModel::Instance().GetTargetDecorationType(areaId, slot++) > 0 ? 1 : 0);
  }
}

void DecorationArea::OnRelease() {
  for (const Ref<DecorationObject>& object : decorationObjects) object->OnRelease();
}

void DecorationArea::FinishUpgradeAnims() {
  for (const Ref<DecorationObject>& object : decorationObjects) object->FinishUpgradeAnim();
}

void DecorationArea::FirstTimeDecorate(int slot, Action onChanged) {
  DecorationObject& object = *decorationObjects.at(slot);
  // Stored before the animation starts, because the routine launched there runs it at the end.
  object.afterAnimPlay = std::move(onChanged);
  object.ShowUpgradeAnim(1);
  GameManager::Event->Fire(StarNumRefreshEventArgs{});
}

void DecorationArea::PlayCharacterAction() {
  for (Node* child : node->Children()) {
    auto* object = child->GetComponent<DecorationObject>();
    // A slot decides for itself whether to cheer; under any other child, every skeleton with an
    // idle clip does.
    object ? object->PlayCharacterAction() : CheerAll(*child);
  }
}

void DecorationArea::PlayCharacterSound(const DecorateItem& item) {
  std::string sound = item.PlayAudio;
  if (sound.empty()) {
    std::vector<std::string> candidates;
    // The blank candidate stands for silence and joins only once a sound has played. With sounds A
    // and B and A played last, the pick is between silence and B. Silence leaves
    // `lastCharacterSound` alone, so A stays excluded next time.
    if (!lastCharacterSound.empty()) candidates.emplace_back();
    std::ranges::remove_copy(audioForCharacterActiveAnim, std::back_inserter(candidates), lastCharacterSound);
    if (!candidates.empty()) sound = Random::Shared().Pick(candidates);
  }
  if (sound.empty()) return;
  SoundExtension::PlayAudio(sound);
  lastCharacterSound = sound;
}

void DecorationArea::FadePeople(float alpha, float seconds) {
  for (Node* child : node->Children()) {
    if (!child->GetComponent<ClickToPlayDialog>()) continue;
    // A fade still running the other way would fight this one over the same alpha.
    Tween(child).Kill();
    Tween(child).FadeTo(alpha, seconds);
  }
}

void DecorationArea::HighlightOfferedItems() {
  DecorationModel& model = DecorationModel::Instance();
  for (const Ref<DecorationObject>& object : decorationObjects) {
    const DecorateItem* item = model.GetTargetDecorationItem(areaId, object->positionID - 1);
    if (item && model.GetTargetDecorationItemIsUnlocked(*item)) {
      object->SetDecorationObjectPartToRedShineMaterial();
    } else {
      object->SetDecorationObjectPartToNormalMaterial();
    }
  }
}

void DecorationArea::ClearHighlights() {
  for (const Ref<DecorationObject>& object : decorationObjects) object->SetDecorationObjectPartToNormalMaterial();
}

std::vector<Vec2> DecorationArea::GetAllUnlockBtnPosition() const {
  std::vector<Vec2> positions;
  for (const Ref<DecorationObject>& object : decorationObjects)
    positions.push_back(object->unlockBtnPos->WorldPosition());
  return positions;
}

}  // namespace pellor
