/*
 * Keeps the home screen's league button in step with the league's state. Refresh decides whether
 * the button shows, then InitEntrance sets the timer, draws the rank and the tier's pictures and
 * asks the server for data. Later reads and rank events redraw just the rank. After a win FlyMedal
 * queues a flight, whose start clears the pending points and whose end reveals the new rank and
 * closes the flight event.
 */
#include "league/screens/person_rank_entrance.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/constant.h"
#include "framework/events/event_component.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/league_look.h"
#include "league/screens/person_rank_finished_menu.h"
#include "league/screens/person_rank_menu.h"
#include "league/screens/person_rank_welcome_menu.h"
#include "platform/device/device.h"
#include "player/data/player_data_component.h"
#include "player/entrances/entrance_fly_object_manager.h"
#include "services/core/firebase_component.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {

PELLOR_COMPONENT(PersonRankEntrance);

namespace {

constexpr float kReadInterval = 300;
constexpr int kFlightPriority = 21;
constexpr Vec2 kFlightStart{250, 0};
constexpr float kTagOutX = 126;
constexpr float kTagSlideSeconds = 0.5f;
constexpr Color kTagBlue{30 / 255.0f, 60 / 255.0f, 195 / 255.0f, 1};
constexpr Color kTagGreen{16 / 255.0f, 96 / 255.0f, 12 / 255.0f, 1};

bool Online() { return Device::Instance().IsNetworkReachable(); }

}  // namespace

PersonRankEntrance* PersonRankEntrance::OnHomeScreen() {
  const UIForm* home = GameManager::UI->GetUIForm("MapTopPanelManager");
  // Inactive nodes are searched too, because Refresh and the finished menu switch this node off.
  // Without that, a hidden button could not be found to be shown again.
  return home ? home->GetNode()->GetComponentInChildren<PersonRankEntrance>(Search::IncludeInactive) : nullptr;
}

void PersonRankEntrance::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(rankText, tagText, entranceBtn, countdownTimer, tagTransform, mainImageTransform, claimText, rankBadge, cupImage,
       bgImage);
  // A layout may leave the effect out, so ReceiveMedals tests it before playing.
  bind.Optional("reachEffect", reachEffect);
}

void PersonRankEntrance::OnInit(const UserData& userData) {
  // A new term can change visibility, timer and tier pictures, so it needs the whole Refresh. The
  // two subscriptions after it alter no more than the rank.
  League().OnTermChanged().Add(opening, [this] { Refresh(); });
  League().OnGroupRead().Add(opening, [this] { ShowRank(); });
  GameManager::Event->Subscribe(opening, CommonEventType::PersonRankChanged, [this] { ShowRank(); });
  UIForm::OnInit(userData);
}

void PersonRankEntrance::OnRelease() {
  countdownTimer->OnReset();
  UIForm::OnRelease();
}

void PersonRankEntrance::Refresh() {
  League().CheckIsOpen();
  const int level = GameManager::PlayerData->NowLevel();
  node->SetActive(League().TaskState() != PersonRankState::End &&
                  level >= Constant::GameConfig::UnlockPersonRankButtonLevel);
  // A hidden button starts no timer and sends no request from here.
  if (!node->ActiveSelf()) return;
  InitEntrance();
  // The preview is recorded once, for a player who sees the button but is still below the level
  // that unlocks the game. The flag is set along with it, so later refreshes stop here.
  if (League().HasShownPersonRankEntranceBtn() || level >= Constant::GameConfig::UnlockPersonRankGameLevel) return;
  League().SetHasShownPersonRankEntranceBtn(true);
  GameManager::Firebase->RecordMessageByEvent("PersonRank_IconPreview");
}

void PersonRankEntrance::InitEntrance() {
  // SetTimer can finish the term on the spot, after which RankTerm may differ from this saved
  // value. Refresh then starts over, so nothing of the old term is drawn.
  const int term = League().RankTerm();
  SetTimer();
  // A term that the player never entered has just made way for the present one.
  if (League().RankTerm() != term) return Refresh();
  ShowRank();
  entranceBtn->OnInit(this, [this] { OnClick(); });
  League().GetPersonRankDataFromServer();
  const PersonRankLevel tier = League().RankLevel();
  cupImage->SetSprite(TierSprite("LeaderBoard1", "Cup", tier));
  bgImage->SetSprite(tier == PersonRankLevel::Supreme ? "LeaderBoard1[personRankBg2]" : "LeaderBoard1[personRankBg1]");
}

void PersonRankEntrance::SetTimer() {
  countdownTimer->OnReset();
  // An end already past starts no countdown and goes straight to the claim state.
  if (League().EndTime() <= DateTime::Now()) return ShowTermOver();
  // These two lines undo what ShowTermOver did for an earlier term.
  claimText->SetActive(false);
  countdownTimer->timeText->GetNode()->SetActive(true);
  countdownTimer->StartCountdown(League().EndTime());
  countdownTimer->CountdownOver.Add(this, [this] {
    if (!std::exchange(countdownOver, true)) ShowTermOver();
  });
}

void PersonRankEntrance::ShowTermOver() {
  claimText->SetActive(true);
  countdownTimer->timeText->GetNode()->SetActive(false);
  // With the state at Finished, a click opens the results instead of the ranking.
  League().SetTaskState(PersonRankState::Finished);
}

void PersonRankEntrance::ShowRank() {
  // While medals wait to fly, the old rank stays up. With LastRank 12 and Rank 9 the button reads
  // 12, and ReceiveMedals puts up the 9 on landing.
  const int rank = League().NeedToFlyMedal() ? League().LastRank() : League().Rank();
  // Rank 0 stands for no rank. Being offline hides a known rank as well.
  const bool known = rank != 0 && Online();
  rankText->SetText(known ? std::to_string(rank) : " ");
  // The rank stands on a badge of its own, which goes with it when there is no rank to show, rather than sitting
  // empty on the button.
  rankBadge->SetActive(known);
}

void PersonRankEntrance::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (const auto now = static_cast<float>(Time::RealNow()); now - League().LastUpdateTime() > kReadInterval) {
    // The time is stored before the request goes out, so the following frames do not ask again
    // while the answer is under way. It lives in the league's manager, not in this button.
    League().SetLastUpdateTime(now);
    League().GetPersonRankDataFromServer();
  }
  countdownTimer->OnUpdate(elapseSeconds, realElapseSeconds);
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void PersonRankEntrance::OnClick() {
  // Offline, no league screen opens, whatever the state.
  if (!Online()) return UIExtension::ShowWeakHint("PersonRank.Please check your internet connection");
  switch (League().TaskState()) {
    case PersonRankState::Playing: return GameManager::UI->ShowUIForm<PersonRankMenu>();
    case PersonRankState::Finished: return GameManager::UI->ShowUIForm<PersonRankFinishedMenu>();
    case PersonRankState::None:
      GameManager::UI->ShowUIForm<PersonRankWelcomeMenu>();
      return GameManager::Firebase->RecordMessageByEvent("PersonRank_IconClick");
    case PersonRankState::SendingReward:
    case PersonRankState::End: return;
  }
}

void PersonRankEntrance::FlyMedal() {
  // Both tests are needed: a win without points has nothing to fly, and OnMedalsStart clears both
  // values, so a call after take-off ends here.
  if (League().ScoreInGame() <= 0 || !League().NeedToFlyMedal()) return;
  // The tag leaves with the multiplier of the streak before this win. ReceiveMedals switches it to
  // the present one.
  ShowMultiplier(League().LastContinuousWinTime(), kTagBlue);
  EntranceFlyObjectManager::Instance().RegisterEntranceFlyEvent(
      this, {.spriteKey = "LeaderBoard1[medal]",
             .objectNum = League().ScoreInGame(),
             .priority = kFlightPriority,
             .startPos = kFlightStart,
             .targetEntance = node,
             .startAction = [this] { OnMedalsStart(); },
             .endAction = [this] { Launch(this, ReceiveMedals()); }});
}

void PersonRankEntrance::ShowMultiplier(int streak, Color color) {
  tagText->SetText(fmt::format("x{}", League().GetMultipleNum(streak)));
  tagText->color = color;
}

void PersonRankEntrance::OnMedalsStart() {
  Log::Info("Start Fly Medal");
  tagTransform->SetActive(true);
  Tween(tagTransform).MoveXTo(kTagOutX, kTagSlideSeconds).SetEase(Ease::Linear);
  // The score was already copied into the flight's `objectNum`, so clearing it here does not
  // change the number of medals in the air.
  League().SetNeedToFlyMedal(false);
  League().SetScoreInGame(0);
}

Routine PersonRankEntrance::ReceiveMedals() {
  Log::Info("End Fly Medal");
  const int streak = League().ContinuousWinTime();
  // Green marks a streak that grew, such as from 1 to 2. One that stayed the same or fell keeps
  // the tag blue.
  ShowMultiplier(streak, streak > League().LastContinuousWinTime() ? kTagGreen : kTagBlue);
  Tween(mainImageTransform).ScaleThrough({{0.85f, 0.15f, Ease::OutCubic}, {1, 0.15f}});
  if (reachEffect) reachEffect->Play();
  // Without points, the term turned while the medals were in the air.
  if (League().Score() > 0) League().SetTaskState(PersonRankState::Playing);
  // The new rank becomes the old one for the next win, so the next flight starts from the number
  // on the button now.
  League().SetLastRank(League().Rank());
  ShowRank();

  // The tag waits 0.8 seconds and slides back for 0.5. The flight event stays open for those 1.3
  // seconds and is closed last, when the tag is hidden.
  co_await Tween(tagTransform).MoveXTo(0, kTagSlideSeconds).SetEase(Ease::Linear).SetDelay(0.8f);
  tagTransform->SetActive(false);
  EntranceFlyObjectManager::Instance().EndEntranceFlyEvent();
}

}  // namespace pellor
