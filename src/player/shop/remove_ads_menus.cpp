/*
 * Runs the remove-ads offer in two steps: one menu grants the package, a second confirms it.
 * Taking the offer hides the first menu and hands its waiting hide-complete action to the second,
 * so the flow behind them resumes after the confirmation. Closing the first menu without buying
 * leaves that action where it was.
 */
#include "player/shop/remove_ads_menus.h"

#include "player/rewards/reward_manager.h"
#include "player/shop/package_grant.h"

namespace pellor {

PELLOR_COMPONENT(RemovePopupAdsMenu);
PELLOR_COMPONENT(RemovePopupAdsBuySuccessMenu);

void RemovePopupAdsMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(buyButton, closeButton, anotherCloseButton);
}

void RemovePopupAdsMenu::OnInit(const UserData& userData) {
  buyButton->OnInit(opening,
                    [this] { GrantPackage(ProductNameType::Remove_ads_discount, [this] { ShowConfirmation(); }); });
  closeButton->OnInit(opening, [this] { Hide(); });
  anotherCloseButton->OnInit(opening, [this] { Hide(); });
  PopupMenuForm::OnInit(userData);
}

void RemovePopupAdsMenu::ShowConfirmation() {
  // Taken out before Hide, so that hiding this menu is not what sets the action off.
  const Action resume = [waiting = TakeHideCompleteAction()] { Invoke(waiting); };
  Hide();
  GameManager::UI->ShowUIForm<RemovePopupAdsBuySuccessMenu>(
      GameManager::UI, [resume](UIForm& form) { form.SetHideCompleteAction(GameManager::UI, resume); }, resume);
  RewardManager::Instance().ShowNeedGetRewards(RewardPanelType::None);
}

void RemovePopupAdsBuySuccessMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(okButton, closeButton);
}

void RemovePopupAdsBuySuccessMenu::OnInit(const UserData& userData) {
  okButton->OnInit(opening, [this] { OnClose(); });
  closeButton->OnInit(opening, [this] { OnClose(); });
  PopupMenuForm::OnInit(userData);
}

// Both buttons come through here, as does a close that arrives through the virtual call.
void RemovePopupAdsBuySuccessMenu::OnClose() {
  Hide();
  PopupMenuForm::OnClose();
}

}  // namespace pellor
