/*
 * Sells one decoration item for stars and hands it to the room. Init ties the button to a
 * chapter's slot; a tap takes the stars, marks the item decorated in the model and has the panel
 * fly stars here. The last arrival shrinks the button away before Decorate passes the slot on.
 * Between payment and Decorate, awaitingRoom marks the handover as open, and OnRelease completes
 * it if the screen goes first.
 */
#include "map/decoration/decorating/unlock_decoration_item_btn.h"

#include "map/decoration/decorating/decoration_operation_panel.h"
#include "map/decoration/decoration_model.h"
#include "map/decoration/room/map_decoration_bg_panel.h"
#include "player/data/player_data_component.h"
#include "player/records/item_model.h"
#include "services/core/firebase_component.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

int VisibleStars() { return ItemModel::Instance().GetItemTotalNum(TotalItemType::Star); }

}  // namespace

PELLOR_COMPONENT(UnlockDecorationItemBtn);

void UnlockDecorationItemBtn::Bind(Binder& bind) {
  BIND(delayButton, unlockIconImage, unlockCostText, availableEffect);
  // Bound once: binding again at each refresh would drop a guide's listener.
  delayButton->OnInit(this, [this] { OnButtonClicked(); });
}

void UnlockDecorationItemBtn::Init(int inputAreaID, int inputIndex, DecorationOperationPanel* inputParentPanel) {
  decorateItemCache = DecorationModel::Instance().GetTargetDecorationItem(inputAreaID, inputIndex);
  indexCache = inputIndex;
  parentPanelCache = inputParentPanel;
  if (!decorateItemCache) return;
  unlockIconImage->SetSprite(VantorUtility::GetAltasSpriteName(decorateItemCache->UnlockIcon, "Decoration"));
  unlockCostText->SetText(std::to_string(StarCost()));
  availableEffect->SetActive(VisibleStars() >= StarCost());
}

void UnlockDecorationItemBtn::OnRelease() {
  // Cancelled first, so the routine cannot reach Decorate a second time. The item is dropped only
  // afterwards, because Decorate still reads it.
  purchase.Cancel();
  // The item is paid for, so the room must show it however the screen was left.
  if (awaitingRoom) Decorate();
  decorateItemCache = nullptr;
  unlockIconImage->sprite = {};
}

void UnlockDecorationItemBtn::OnButtonClicked() {
  if (!decorateItemCache || parentPanelCache->InAnim()) return;
  if (!GameManager::PlayerData->UseItem(TotalItemData::Star, StarCost())) {
    // With a price of 5 and 3 stars, the panel is told 2.
    return GameManager::UI->ShowUIForm("EarnMoreStarPanel", StarCost() - VisibleStars());
  }
  // Stored before the animation starts, so leaving mid-flight does not lose what was paid for.
  DecorationModel::Instance().SetDecorationType(decorateItemCache->Belong, indexCache, 1);
  awaitingRoom = true;
  parentPanelCache->RegisterInAnimReason(DecorationOperationPanel::StarFlyTillShinningFly);
  parentPanelCache->PlayStarFlyingAnim(
      StarCost(), node->WorldPosition(), [this] { Launch(purchase, OnStarFlyFinished()); },
      [this] { OnStarFlyFinished_NotLastOne(); });
}

void UnlockDecorationItemBtn::OnStarFlyFinished_NotLastOne() {
  Tween button(node);
  // A star may land during the previous punch; ending at scale 1 undoes whatever the cut left.
  button.Kill();
  button.Sequence().Append(button.PunchScale(0.1f, 0.2f, 1)).Append(button.ScaleTo(1, 0.2f));
}

Routine UnlockDecorationItemBtn::OnStarFlyFinished() {
  Tween(node).Kill();
  co_await Tween(node).ScaleTo(1.3f, 0.2f);
  co_await Tween(node).ScaleTo(0.1f, 0.2f);
  Decorate();
}

void UnlockDecorationItemBtn::Decorate() {
  awaitingRoom = false;
  Tween(node).Kill();
  node->SetActive(false);
  // The closing tween leaves the scale at 0.1, which would still apply when the button is shown
  // again.
  node->scale = Vec2(1);
  const int chapter = decorateItemCache->Belong;
  // The item was marked at payment, so it counts here: the third one reports stage 3.
  const int stage = DecorationModel::Instance().GetTargetAreaFinishedDecorationCount(chapter);
  GameManager::Firebase->RecordMessageByEvent("Decoration_Stage", {{"ChapterNum", chapter}, {"Stage", stage}});
  if (auto* room = MapDecorationBGPanel::Find()) room->FirstTimeDecorate(indexCache);
}

}  // namespace pellor
