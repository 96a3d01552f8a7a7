/*
 * Draws the ladder at a tier and, if a promotion waits, plays the step up from the tier below.
 * ShowAnim has by then raised the recorded tier, so OnInit goes back one rung and ShowLevelUp
 * moves the locks, slider and avatar up to it. Closing calls SendReward, which pays for a waiting
 * promotion and ends the map's steps, so the ladder must be left through OnClose.
 */
#include "league/leaderboard/screens/leader_board_main_menu.h"

#include "engine/tween/tween.h"
#include "league/leaderboard/screens/leader_board_look.h"
#include "league/screens/person_rank_rules.h"
#include "player/data/player_data_component.h"

namespace pellor {

PELLOR_COMPONENT(LeaderBoardMainMenu);

namespace {

constexpr float kClimbSeconds = 1;

bool Promoted() { return LeaderBoard().TaskState() == LeaderBoardState::LevelUp; }

}  // namespace

void LeaderBoardMainMenu::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(LeaderBoardLevelPanels, LockImages, CloseButton, HelpButton, Clock, TopDescribe, ProgressSlider, Head,
       headTransform);
}

void LeaderBoardMainMenu::OnInit(const UserData& userData) {
  isShowingAnim = false;
  CloseButton->OnInit(opening, [this] { OnClose(); });
  HelpButton->OnInit(opening, [] { GameManager::UI->ShowUIForm<PersonRankRules>(); });
  TopDescribe->GetNode()->SetActive(LeaderBoard().Tier() > 0);
  TopDescribe->SetParameterValue("Top", LeaderBoard().TaskData.TopPercent);
  Head->SetSprite(AvatarAddress(GameManager::PlayerData->HeadPortrait(), true));
  RunLeaderBoardClock(opening, *Clock);

  // With a recorded tier of 3 and a promotion waiting, the rungs, locks, slider and avatar start
  // at tier 2.
  const int tier = LeaderBoard().Tier() - (Promoted() ? 1 : 0);
  for (const Ref<LeaderBoardLevelPanel>& panel : LeaderBoardLevelPanels) panel->Refresh(tier);
  SetLocks(tier);
  ProgressSlider->SetValue(ProgressOf(tier));
  headTransform->SetLocalPosition({headTransform->LocalPosition().x, HeightOf(tier)});
  UIForm::OnInit(userData);
}

void LeaderBoardMainMenu::SetLocks(int tier) {
  // Tier 2 hides locks 0 and 1 and shows the rest.
  for (int rung = 0; const Ref<Node>& lock : LockImages) lock->SetActive(rung++ >= tier);
}

float LeaderBoardMainMenu::ProgressOf(int tier) const {
  // Six panels leave five gaps, so tier 2 stands at 2 / 5 = 0.4. The division needs at least two
  // panels.
  return static_cast<float>(tier) / static_cast<float>(LeaderBoardLevelPanels.size() - 1);
}

void LeaderBoardMainMenu::OnShowInit() {
  Launch(opening, ShowLevelUp());
  UIForm::OnShowInit();
}

Routine LeaderBoardMainMenu::ShowLevelUp() {
  co_await Seconds(0.6f);
  if (!Promoted()) co_return;
  isShowingAnim = true;
  const int tier = LeaderBoard().Tier();
  Delay(opening, 0.5f, [=, this] { SetLocks(tier); });
  // Has to come later than the end of the climb, which takes 1 s, as OnClose does nothing while
  // isShowingAnim is set.
  Delay(opening, 1.6f, [this] { OnClose(); });
  Tween(this)
      .Value(ProgressSlider->Value(), ProgressOf(tier), kClimbSeconds,
             [this](float value) { ProgressSlider->SetValue(value); })
      .OwnedBy(opening);
  co_await Tween(headTransform).MoveYTo(HeightOf(tier), kClimbSeconds).OwnedBy(opening);
  isShowingAnim = false;
  // Only now does the rung reached swap its gift for a tick.
  for (const int rung : {tier, tier - 1}) LeaderBoardLevelPanels.at(rung)->Refresh(tier);
}

void LeaderBoardMainMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Clock->OnUpdate(elapseSeconds, realElapseSeconds);
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void LeaderBoardMainMenu::OnPause() {
  CloseButton->interactable = HelpButton->interactable = false;
  UIForm::OnPause();
}

void LeaderBoardMainMenu::OnResume() {
  CloseButton->interactable = HelpButton->interactable = true;
  UIForm::OnResume();
}

void LeaderBoardMainMenu::OnClose() {
  if (isShowingAnim) return;
  Hide();
  LeaderBoard().SendReward();
}

}  // namespace pellor
