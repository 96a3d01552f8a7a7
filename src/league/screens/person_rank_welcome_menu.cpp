/*
 * Shows one of two buttons, play or grey, by whether the player's level has reached the one that
 * unlocks the league. Playing and closing both end the PersonRankStart process, so either way out
 * finishes that step of the flow. The two guides are started from outside and do nothing for a
 * player below the level.
 */
#include "league/screens/person_rank_welcome_menu.h"

#include "framework/constant.h"
#include "framework/flow/process_component.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/league_look.h"
#include "league/screens/person_rank_rules.h"
#include "player/data/player_data_component.h"
#include "services/play/start_level.h"
#include "widgets/guides/common_guide_menu.h"
#include "widgets/guides/finger_guide_menu.h"

namespace pellor {

PELLOR_COMPONENT(PersonRankWelcomeMenu);

namespace {

using Constant::GameConfig::UnlockPersonRankGameLevel;

constexpr float kPlayGuideDelay = 15;

bool Unlocked() { return GameManager::PlayerData->NowLevel() >= UnlockPersonRankGameLevel; }

}  // namespace

void PersonRankWelcomeMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(closeButton, playButton, greyButton, infoButton, clock, describeText, cupImage);
  // Bound by its path, because the label sits under the grey button and its node has another name
  // than the member.
  bind("greyButton/Label", buttonText);
}

void PersonRankWelcomeMenu::OnInit(const UserData& userData) {
  RunTermClock(opening, *clock);
  closeButton->OnInit(opening, [this] { OnClose(); });
  infoButton->OnInit(opening, [] { GameManager::UI->ShowUIForm<PersonRankRules>(); });
  playButton->OnInit(opening, [this] { OnPlayButtonClick(); });
  greyButton->OnInit(opening, [] {});
  buttonText->SetParameterValue("level", UnlockPersonRankGameLevel);

  // Below the level the flag is left alone, so a look at the locked screen does not count as the
  // welcome.
  if (Unlocked()) League().SetHasShownWelcome(true);
  playButton->GetNode()->SetActive(Unlocked());
  greyButton->GetNode()->SetActive(!Unlocked());
  Emphasize(*describeText, kYellowEmphasis);
  cupImage->SetSprite(TierSprite("LeaderBoard3", "RankCup", League().RankLevel()));
  PopupMenuForm::OnInit(userData);
}

void PersonRankWelcomeMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  clock->OnUpdate(elapseSeconds, realElapseSeconds);
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void PersonRankWelcomeMenu::OnPlayButtonClick() {
  if (!Unlocked()) return;
  GameManager::Process->EndProcess(ProcessType::PersonRankStart);
  StartCurrentLevel();
}

void PersonRankWelcomeMenu::OnClose() {
  GameManager::Process->EndProcess(ProcessType::PersonRankStart);
  Hide();
}

void PersonRankWelcomeMenu::OnRelease() {
  clock->OnReset();
  PopupMenuForm::OnRelease();
}

void PersonRankWelcomeMenu::ShowRulesGuide() {
  if (League().HasShownPersonRankGuide() || !Unlocked()) return;
  GameManager::UI->ShowUIForm<CommonGuideMenu>(opening, [this](CommonGuideMenu& guide) {
    // Marked once the guide form has arrived, not when it is asked for, so a request that never
    // gets that far leaves the guide still due.
    League().SetHasShownPersonRankGuide(true);
    const Vec2 button = infoButton->GetNode()->WorldPosition();
    guide.LiftUntilTapped(infoButton.Get());
    // Both points lie to the right of the button, 0.2 and 0.35 away, which is why the arrow faces
    // left.
    guide.ShowGuideArrow(button + Vec2(0.2f, 0), button + Vec2(0.35f, 0), PromptBoxShowDirection::Left);
    // An arrow alone would not say what the button is for.
    guide.SetText("PersonRank.Tap to see how the league works");
    guide.OnShow();
  });
}

Routine PersonRankWelcomeMenu::ShowPlayGuide() {
  if (!Unlocked()) co_return;
  co_await Seconds(kPlayGuideDelay);
  GameManager::UI->ShowUIForm<FingerGuideMenu>(opening, [this](FingerGuideMenu& guide) {
    // The button's place is read when the finger form is ready, not before the wait, so the finger
    // goes to where the button stands by then.
    guide.finger->GetNode()->SetWorldPosition(playButton->GetNode()->WorldPosition() - Vec2(0, 0.05f));
    guide.OnShow();
    // Comes after OnShow, so the tip box ends up hidden whatever showing the form did to it.
    guide.tipBox->OnHide();
    guide.AutoHide = true;
  });
}

}  // namespace pellor
