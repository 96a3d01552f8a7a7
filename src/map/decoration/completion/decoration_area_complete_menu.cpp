/*
 * Plays a timed celebration for the unlocked chapter and then hands over to the map's top panel.
 * OnEnable starts Celebrate, which fades the picture in and steps through the effects, while Close
 * can come at any moment from a tap or the back key. Close takes the chest, puts both decoration
 * forms away and completes the area once the top panel has been asked for.
 */
#include "map/decoration/completion/decoration_area_complete_menu.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "framework/sound/sound_extension.h"
#include "map/decoration/decoration_model.h"
#include "map/decoration/room/cheer.h"

namespace pellor {

PELLOR_COMPONENT(DecorationAreaCompleteMenu);

void DecorationAreaCompleteMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(bgButton, TapToContinueRoot, wellDoneText, completeRoundImageBackEffect, fireCrackEffect, fireCrackEffect2,
       areaCompleteRoundImage, characterAnimations);
}

void DecorationAreaCompleteMenu::OnInit(const UserData& userData) {
  bgButton->OnInit(opening, [this] { Close(); });
  TapToContinueRoot->SetActive(false);
  areaCompleteRoundImage->SetSpriteAsync(fmt::format("Area{}_Round", DecorationModel::Instance().DecorationAreaID()));
  PopupMenuForm::OnInit(userData);
}

// Counted from the start, the fireworks begin at 0.3 seconds, the prompt appears at 0.5, the
// second cheer comes at 1.5 and the fireworks stop at 3.
Routine DecorationAreaCompleteMenu::Celebrate() {
  // A form also wakes once as it is built, before any opening.
  if (!Group()) co_return;
  SoundExtension::PlayAudio("SFX_DecorationAreaFinished");
  CheerAll("active");
  for (Node* piece : {areaCompleteRoundImage->GetNode(), wellDoneText.Get()}) {
    piece->alpha = 0;
    Tween(piece).FadeTo(1, 0.3f);
  }
  completeRoundImageBackEffect->SetActive(false);
  ShowFireworks(false);
  co_await Seconds(0.3f);
  ShowFireworks(true);
  co_await Seconds(0.2f);
  completeRoundImageBackEffect->SetActive(true);
  TapToContinueRoot->SetActive(true);
  co_await Seconds(1);
  CheerAll("active2");
  co_await Seconds(1.5f);
  ShowFireworks(false);
}

void DecorationAreaCompleteMenu::CheerAll(std::string_view clip) {
  for (const Ref<Skeleton>& character : characterAnimations) Cheer(*character, clip);
}

void DecorationAreaCompleteMenu::ShowFireworks(bool shown) {
  fireCrackEffect->SetActive(shown);
  fireCrackEffect2->SetActive(shown);
}

void DecorationAreaCompleteMenu::Close() {
  DecorationModel& model = DecorationModel::Instance();
  model.TakeChest();
  Hide();
  GameManager::UI->HideUIForm("DecorationOperationPanel");
  // Passed for both success and failure, so the area is completed even if the panel doesn't open.
  // It captures the model and not the menu, which is already hidden by then.
  const Action showChest = [&model] { model.CompleteNowArea(); };
  GameManager::UI->ShowUIForm(
      "MapTopPanelManager", model, [showChest](UIForm&) { showChest(); }, showChest);
}

}  // namespace pellor
