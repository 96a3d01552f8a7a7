/*
 * Presents the running term's ranking and moves the player's row from the rank last seen to the
 * present one. SetPanels prepares the rows and decides whether a climb is due, and Enter, launched
 * once the menu shows, plays either the climb or a plain slide-in. The league keeps the rank last
 * seen, and it is updated by a callback of the move, so a climb that was not finished can still be
 * due at the next opening.
 */
#include "league/screens/person_rank_menu.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/popup_menu_form.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/league_look.h"
#include "league/screens/person_rank_name.h"
#include "league/screens/person_rank_rules.h"
#include "platform/device/device.h"
#include "player/data/player_data_component.h"
#include "services/play/start_level.h"

namespace pellor {

PELLOR_COMPONENT(PersonRankMenu);

namespace {

constexpr float kNamingDelay = 0.4f;
constexpr float kEntranceSeconds = 0.22f;
constexpr float kSlowestScroll = 0.001f;

}  // namespace

void PersonRankMenu::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(ranking, closeButton, playButton, infoButton, clock, NoInternetPanel, cachedTransform, bgImage, maxSpeed);
}

void PersonRankMenu::OnInit(const UserData& userData) {
  const bool online = Device::Instance().IsNetworkReachable();
  // This panel also serves as the offline mark: OnShowInit reads it and then skips both the name
  // prompt and the list's entrance.
  NoInternetPanel->SetActive(!online);
  playButton->GetNode()->SetActive(online);
  ranking->Open(opening);
  if (online) SetPanels();
  // Runs offline too. If the term is already over, it is marked finished during this call.
  RunTermClock(opening, *clock);

  closeButton->OnInit(opening, [this] { OnClose(); });
  playButton->OnInit(opening, [this] { OnPlayButtonClick(); });
  infoButton->OnInit(opening, [] { GameManager::UI->ShowUIForm<PersonRankRules>(); });
  GameManager::Event->Fire(CommonEventType::PersonRankChanged);
  UIForm::OnInit(userData);
}

void PersonRankMenu::SetPanels() {
  PersonRankData own = League().LocalData();
  own.Rank = shownRank = League().Rank();
  // Zero or less means that no rank has been seen yet. Taking the present one makes the two equal,
  // so a first visit shows no climb.
  if (League().LastUpRank() <= 0) League().SetLastUpRank(shownRank);

  RankRows rows = RankingList::ListedRows();
  const auto listed = std::ranges::find_if(rows, &PersonRankData::IsSelf);
  const bool ownListed = listed != rows.end();
  // Counts the rows without the player's own, as `ownListed` converts to 1 or 0.
  const int others = static_cast<int>(rows.size()) - ownListed;
  // Any difference counts, so a fall in rank moves the row as well. Without a name on record there
  // is no movement.
  isShowUpAnim = League().LastUpRank() != shownRank && GameManager::PlayerData->RecordSetPlayerName();
  // Turns a rank from 1 into an index from 0, held within the list: rank 5 gives 4, while rank 12
  // among 8 others gives 8, the place after them.
  const int oldPlace = std::clamp(League().LastUpRank() - 1, 0, others);
  if (isShowUpAnim) {
    // The own row goes out first, so that `oldPlace` counts the others alone and the player is not
    // listed twice.
    if (ownListed) rows.erase(listed);
    rows.insert(rows.begin() + oldPlace, own);
  } else if (!ownListed) {
    rows.push_back(own);
  }
  // A row that comes after all the others shows the rank last seen, past rivals that have no point and so are not
  // listed; never a rank above those of the rows before it.
  const bool last = isShowUpAnim ? oldPlace == others : !ownListed;
  // With 29 others and rank 40 last seen, the index is 39. With 8 others and rank 3 last seen, it
  // is 8, just below them.
  const std::optional<int> ownIndex = last ? std::optional(std::max(League().LastUpRank() - 1, others)) : std::nullopt;
  ranking->Build(rows, isShowUpAnim ? oldPlace : 0, ownIndex);
}

void PersonRankMenu::OnShowInit() {
  cachedTransform->scale = Vec2(1);
  Tween(cachedTransform).ScaleThrough({kPopupSpringOver, kPopupSpringUnder, kPopupSpringBack}).OwnedBy(opening);
  bgImage->alpha = 0.01f;
  Tween(bgImage).FadeTo(1, kPopupDimSeconds).OwnedBy(opening);
  SoundExtension::PlayUIOpenSound();
  if (!NoInternetPanel->ActiveSelf()) Launch(opening, Enter());
  UIForm::OnShowInit();
}

Routine PersonRankMenu::Enter() {
  // The prompt is only scheduled here, for 0.4 seconds on, so the list starts moving first, after
  // 0.22.
  ChangeName();
  co_await Seconds(kEntranceSeconds);
  isShowUpAnim ? MoveOwnRow() : ranking->SlideIn();
}

void PersonRankMenu::MoveOwnRow() {
  // `shownRank` is the rank SetPanels stored, so the row lands where the list was built for, even
  // if the league's rank has changed since.
  ranking->MoveOwnRow(shownRank - 1, [this] { League().SetLastUpRank(shownRank); });
}

void PersonRankMenu::ChangeName() {
  const std::string preName = GameManager::PlayerData->PlayerName();
  // The prompt is skipped just when a name is both on record and not empty. Otherwise it opens
  // with whatever name there is.
  if (GameManager::PlayerData->RecordSetPlayerName() && !preName.empty()) return;
  GameManager::Task->AddDelayTriggerTask(opening, kNamingDelay,
                                         [preName] { GameManager::UI->ShowUIForm<PersonRankName>(preName); });
}

// Only the list is drawn again: a climb that the new name makes due waits for the next opening.
void PersonRankMenu::OnNameSet() {
  // Building the rows again takes a fresh copy of the player's data for the own row.
  SetPanels();
  ranking->Show();
}

void PersonRankMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ranking->OnUpdate(elapseSeconds, realElapseSeconds);
  clock->OnUpdate(elapseSeconds, realElapseSeconds);
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void PersonRankMenu::OnPlayButtonClick() {
  if (League().TaskState() == PersonRankState::Playing) StartCurrentLevel();
  if (League().TaskState() == PersonRankState::Finished) Log::Warning("Need To Send PersonRank Rewards");
}

void PersonRankMenu::OnClose() {
  // Runs at each close, whether or not the name prompt was opened.
  GameManager::Process->EndProcess(ProcessType::ShowPersonRankChangeName);
  Hide();
}

void PersonRankMenu::OnRelease() {
  ranking->Close();
  clock->OnReset();
  UIForm::OnRelease();
}

void PersonRankMenu::ExchangePanel() {
  // The list is held before the panel is moved from index `kGroupSize - 1` to 0.
  ranking->Hold();
  ranking->scrollArea->DoPanelMove(kGroupSize - 1, 0, opening, {});
}

void PersonRankMenu::ShowTextPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition) {
  ranking->ShowTextPromptBox(direction, worldPosition);
}

RankClimb PersonRankMenu::Climb(int targetIndex) const {
  return {.list = ranking->scrollArea,
          .ownPanel = ranking->myRankPanel,
          .fromRank = League().LastUpRank(),
          .toRank = shownRank,
          .targetIndex = targetIndex,
          .startSpeed = kSlowestScroll,
          .maxSpeed = maxSpeed,
          .endSpeed = kSlowestScroll,
          .landingDepth = 0.35f};
}

Routine PersonRankMenu::ShowScrollUpAnim(int targetIndex) {
  ranking->Hold();
  // The climb's starting rank is read before the wait and the seen rank is stored after it, so a
  // climb cut short stays due.
  co_await RankClimb::Play(Climb(targetIndex));
  ranking->scrollArea->CenterTheTargetColumn(targetIndex);
  ranking->scrollArea->Refresh();
  League().SetLastUpRank(shownRank);
  ranking->Show();
}

}  // namespace pellor
