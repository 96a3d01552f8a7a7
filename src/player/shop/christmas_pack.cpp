/*
 * Offers two holiday packages in a menu and runs the home-screen button that leads to it. The
 * button's form checks the dates and the player's level when it opens, while the menu checks
 * neither before it grants, so it also works when opened out of season. Owning one tile skin
 * decides which package stands on the left, and that is read again after each grant. Both forms
 * pass their frame updates on to their countdown widgets.
 */
#include "player/shop/christmas_pack.h"

#include "framework/flow/process_component.h"
#include "framework/sound/sound_extension.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "player/shop/package_grant.h"

namespace pellor {
namespace {

constexpr int kHolidaySkin = 1001;
// Inclusive: a player at level 30 sees the entrance, one at level 29 does not.
constexpr int kEntranceLevel = 30;

}  // namespace

PELLOR_COMPONENT(Christmas2023PackMenu);
PELLOR_COMPONENT(Christmas2023PackEntrance);

bool Christmas2023PackMenu::OneTimePackExist() { return !GameManager::PlayerData->IsOwnTileID(kHolidaySkin); }

void Christmas2023PackMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(leftOneTimePackBg, leftNormalPackBg, leftBuyButton, rightBuyButton, closeButton, clockBar);
}

void Christmas2023PackMenu::OnInit(const UserData& userData) {
  SoundExtension::PlayMusic(SoundType::Christmas_Bgm);
  RefreshDisplay();
  PopupMenuForm::OnInit(userData);
}

void Christmas2023PackMenu::RefreshDisplay() {
  using enum ProductNameType;
  // Read once, so that the background and the package behind the left button always agree.
  const bool oneTime = OneTimePackExist();
  leftOneTimePackBg->SetActive(oneTime);
  leftNormalPackBg->SetActive(!oneTime);
  const ProductNameType left = oneTime ? Christmas_Package_Small : Christmas_Package_Middle;
  // `left` is captured by value, so the button grants the package that was on display when it was
  // set up.
  leftBuyButton->OnInit(opening, [this, left] { OnBuyButtonClicked(left); });
  rightBuyButton->OnInit(opening, [this] { OnBuyButtonClicked(Christmas_Package_Big); });
  closeButton->OnInit(opening, [this] { Hide(); });

  // Only the end is tested: out of season the clock is hidden, but both packages can still be
  // taken.
  const bool inSeason = DateTime::Now() < GiftPackEndTime();
  clockBar->GetNode()->SetActive(inSeason);
  // This method runs again after a grant, so the clock is reset before a countdown is started a
  // second time.
  clockBar->OnReset();
  if (inSeason) clockBar->StartCountdown(GiftPackEndTime());
}

void Christmas2023PackMenu::OnBuyButtonClicked(ProductNameType targetProductType) {
  // Runs once the package is queued, which is why the reward panel has something to show. The menu
  // is hidden before the panel is asked for.
  GrantPackage(targetProductType, [this] {
    RefreshDisplay();
    Hide();
    RewardManager::Instance().ShowNeedGetRewards(RewardPanelType::DefaultRewardPanel);
  });
}

void Christmas2023PackMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  clockBar->OnUpdate(elapseSeconds, realElapseSeconds);
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

// Whichever way the menu goes (a grant, its close button, the back key), the holiday tune gives way to the player's.
void Christmas2023PackMenu::OnHide() {
  SoundExtension::PlayMusic(GameManager::PlayerData->BGMusicName());
  PopupMenuForm::OnHide();
}

void Christmas2023PackEntrance::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(button, countdownTimer);
}

void Christmas2023PackEntrance::OnInit(const UserData& userData) {
  // A tap while the process count is not zero is dropped, not kept for later.
  button->OnInit(opening, [] {
    if (GameManager::Process->Count() == 0) GameManager::UI->ShowUIForm<Christmas2023PackMenu>();
  });
  UpdateBtnActiveAndTimer();
  UIForm::OnInit(userData);
}

void Christmas2023PackEntrance::UpdateBtnActiveAndTimer() {
  const DateTime now = DateTime::Now(), end = Christmas2023PackMenu::GiftPackEndTime();
  // Both ends are exclusive. One second past midnight on 4 December 2023 passes, and midnight on 1
  // January 2024 does not.
  const bool offered = now > Christmas2023PackMenu::GiftPackStartTime() && now < end &&
                       GameManager::PlayerData->NowLevel() >= kEntranceLevel;
  node->SetActive(offered);
  countdownTimer->OnReset();
  if (!offered) return;
  // A countdown that ran out during an earlier opening left this text hidden.
  countdownTimer->timeText->GetNode()->SetActive(true);
  countdownTimer->StartCountdown(end);
  // Hides the text alone; whether the entrance itself is shown is decided again at the next
  // OnInit.
  countdownTimer->CountdownOver.Add(opening, [this] { countdownTimer->timeText->GetNode()->SetActive(false); });
}

void Christmas2023PackEntrance::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  countdownTimer->OnUpdate(elapseSeconds, realElapseSeconds);
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

}  // namespace pellor
