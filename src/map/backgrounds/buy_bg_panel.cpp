/*
 * Previews the offered background and sells it: the price is taken first, and only then is the
 * background recorded as owned and the caller's action run. When the coins do not suffice, the
 * shop opens and this panel stays.
 */
#include "map/backgrounds/buy_bg_panel.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "framework/events/event_component.h"
#include "map/backgrounds/background_table.h"
#include "player/data/player_data_component.h"

namespace pellor {

PELLOR_COMPONENT(BuyBGPanel);

void BuyBGPanel::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(BG_Image, Buy_Btn, Back_Btn);
  bind("Buy_Btn/Label", Coin_Num);
}

void BuyBGPanel::OnInit(const UserData& userData) {
  const std::optional<Offer> offer = userData.As<Offer>();
  if (!offer) throw std::invalid_argument("BG ID is Null!");

  // Black until the picture has loaded, so that the tween to white brings it up out of the dark.
  BG_Image->color = {0, 0, 0, 1};
  Assets::LoadSpriteAsync(opening, BackgroundAddress(offer->bgIndex), [this](Sprite picture) {
    BG_Image->sprite = std::move(picture);
    if (BG_Image->sprite) Tween(BG_Image).ColorTo(kWhite, 0.2f).OwnedBy(opening);
  });
  Coin_Num->SetText(std::to_string(offer->coinNum));
  Buy_Btn->OnInit(opening, [this, offer] { Buy(*offer); });
  Back_Btn->OnInit(opening, [this] { Hide(); });
  PopupMenuForm::OnInit(userData);
}

void BuyBGPanel::OnRelease() {
  BG_Image->sprite = nullptr;
  PopupMenuForm::OnRelease();
}

void BuyBGPanel::Buy(Offer offer) {
  if (!GameManager::PlayerData->UseItem(TotalItemData::Coin, offer.coinNum)) {
    return GameManager::UI->ShowUIForm("ShopMenuManager");
  }
  Hide();
  // Comes before the success action, because the cell that made the offer redraws itself there
  // from the ownership saved here.
  GameManager::PlayerData->BuyBGID(offer.bgIndex);
  Invoke(offer.buySuccessAction);
  GameManager::Event->Fire(CommonEventType::Objective);
}

}  // namespace pellor
