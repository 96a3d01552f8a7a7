/*
 * Switches the extra slot button between three looks, owned count, price and free, and plays its
 * disappearance. Init undoes whatever the last attempt left behind, so it has to run before the
 * button is used again.
 */
#include "board/props/extra_slot_button.h"

#include "board/props/prop_catalogue.h"
#include "board/tables/level_tables.h"
#include "board/tiles/effects.h"
#include "engine/layout/binder.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_extension.h"
#include "player/data/player_data_component.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {

PELLOR_COMPONENT(ExtraSlotButton);

namespace {

constexpr Vec2 kCentred{0, 6};
constexpr Vec2 kAboveTag{0, 26};

}  // namespace

void ExtraSlotButton::Bind(Binder& bind) {
  BIND(button, BuyAddOneObj, AddOneStepObj, AddOneImageRect, AddOneStep_RedPoint, AddOneStep_Free, BuyAddOneText,
       AddOneStep_Text, AddOneStepImage, AddOneStepText);
}

void ExtraSlotButton::Init(int levelNum, Owner owner, Action onClick) {
  using enum MaterialPresetName;
  // Pop ends with the button inactive and at a scale of 0.2, and may still be running, so all
  // three are undone here.
  Tween(node).Kill();
  node->scale = Vec2(1);
  node->SetActive(true);
  button->OnReset();
  button->OnInit(std::move(owner), std::move(onClick));
  const std::string picture = DTLevelUtil::GetAddOneStepImageName(levelNum);
  AddOneStepImage->SetSprite(VantorUtility::GetAltasSpriteName(picture, "UICommon"));
  // The hardness is the index, so 1 gives purple. It must lie from 0 to 2, as this access is not
  // checked.
  AddOneStepText->SetMaterialPreset(std::array{Btn_Blue, Btn_Purple, Btn_Red}[DTLevelUtil::GetLevelHard(levelNum)]);
  ShowAddOneStep();
}

void ExtraSlotButton::ShowAddOneStep() {
  const int owned = GameManager::PlayerData->GetItemNum(kExtraSlot.item);
  AddOneStepObj->SetActive(owned > 0);
  AddOneStep_Text->SetText(std::to_string(owned));
  BuyAddOneObj->SetActive(owned <= 0);
  BuyAddOneText->SetText(std::to_string(kExtraSlot.price));
  // The picture sits in the middle beside an owned count, but moves up by 20 to make room for the
  // price tag.
  AddOneImageRect->anchoredPosition = owned > 0 ? kCentred : kAboveTag;
  // Any refresh of the count ends the free look, so ShowFreeMark has to be called after it.
  AddOneStep_Free->SetActive(false);
}

void ExtraSlotButton::ShowFreeMark() {
  AddOneStepObj->SetActive(false);
  BuyAddOneObj->SetActive(false);
  AddOneImageRect->anchoredPosition = kAboveTag;
  AddOneStep_RedPoint->SetActive(false);
  AddOneStep_Free->SetActive(true);
}

void ExtraSlotButton::Vanish(Owner owner, Node* effectParent) { Launch(owner, Pop(owner, effectParent)); }

Routine ExtraSlotButton::Pop(Owner owner, Ref<Node> effectParent) {
  Tween(node).Kill();
  co_await Tween(node).ScaleTo(1.2f, 0.15f);
  SpawnEffect(owner, "TileAddOneStepEffect", 0.4f, node->WorldPosition(), effectParent.Get());
  SoundExtension::PlayAudio(SoundType::SFX_PlusOneStep);
  co_await Tween(node).ScaleTo(0.2f, 0.2f);
  node->SetActive(false);
}

}  // namespace pellor
