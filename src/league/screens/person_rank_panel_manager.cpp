/*
 * Fills one row of a ranking from a player's data. InitPanel sets everything; UpdatePanel and
 * UpdateScore afterwards change just the place, the medal's visibility and the score, so an
 * animation can count them frame by frame without setting pictures again. The two buttons open no
 * bubble themselves: they fire events with a direction and a world position, which RankingList
 * answers while it is open.
 */
#include "league/screens/person_rank_panel_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/events/event_component.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/league_look.h"
#include "widgets/prompts/prompt_box.h"

namespace pellor {

PELLOR_COMPONENT(PersonRankPanelManager);

namespace {

constexpr int kLastMedalRank = 3;
constexpr int kLastChestRank = 10;
constexpr int kPlainChest = 4;

bool EarnsMedal(int rank) { return rank >= 1 && rank <= kLastMedalRank; }

Vec2 BubblePoint(const DelayButton& button) { return button.GetNode()->WorldPosition() - Vec2(0, 0.05f); }

}  // namespace

void PersonRankPanelManager::Bind(Binder& bind) {
  BIND(rankText, scoreText, coinText, nameText, head, rankImg, chest, cup, rewardButton, arrowButton, upImg, coinImg);
}

void PersonRankPanelManager::InitPanel(const PersonRankData& data, int index) {
  node->scale = Vec2(1);
  // With an index of 4 and a data rank of 7, the row reads 4 but shows the prize of rank 7.
  rankText->SetText(std::to_string(index == kRankOfData ? data.Rank : index));
  nameText->OnInit(data.Name);
  scoreText->SetText(std::to_string(data.Score));
  SetHead(data.HeadId, data.IsSelf());
  SetRankImg(data.Rank);
  SetChest(data.Rank);
  SetCup();
  upImg->SetActive(data.Rank <= League().UpRange());

  // The rank is copied into the handler, because `data` is a reference that may be gone by the
  // time of a press.
  rewardButton->OnInit(this, [this, rank = data.Rank] {
    GameManager::Event->Fire(CommonEventType::ShowPersonRankRewardPromptBox, rank, PromptBoxShowDirection::Up,
                             BubblePoint(*rewardButton));
  });
  arrowButton->OnInit(this, [this] {
    GameManager::Event->Fire(CommonEventType::ShowPersonRankTextPromptBox, PromptBoxShowDirection::Up,
                             BubblePoint(*arrowButton));
  });
}

void PersonRankPanelManager::UpdatePanel(int rank) {
  rankImg->GetNode()->SetActive(EarnsMedal(rank));
  rankText->SetText(std::to_string(rank));
}

void PersonRankPanelManager::UpdateScore(int score) { scoreText->SetText(std::to_string(score)); }

void PersonRankPanelManager::OnReset() {
  Tween(node).Kill();
  rewardButton->OnReset();
  arrowButton->OnReset();
}

void PersonRankPanelManager::SetHead(int avatar, bool isSelf) { head->SetSprite(AvatarAddress(avatar, isSelf)); }

void PersonRankPanelManager::SetRankImg(int rank) {
  rankImg->GetNode()->SetActive(EarnsMedal(rank));
  // Emptied first, so a reused row that earns no medal keeps no picture of an earlier one.
  rankImg->sprite = {};
  if (EarnsMedal(rank)) rankImg->SetSprite(fmt::format("LeaderBoard[Rank{}]", rank));
}

void PersonRankPanelManager::SetChest(int rank) {
  const bool earnsChest = rank >= 1 && rank <= kLastChestRank;
  chest->GetNode()->SetActive(earnsChest);
  coinImg->SetActive(!earnsChest);
  // Ranks 1 to 3 each have their own chest and 4 to 10 share one: rank 2 gives Chest2, rank 7
  // gives min(7, 4) and so Chest4.
  if (earnsChest) return chest->SetSprite(fmt::format("LeaderBoard[Chest{}]", std::min(rank, kPlainChest)));

  const std::vector<ItemData> prizes = League().RewardsOf(rank);
  const auto coins = std::ranges::find(prizes, TotalItemData::Coin, &ItemData::type);
  // Prizes that hold no coins leave the text blank rather than showing a zero.
  coinText->SetText(coins == prizes.end() ? "" : std::to_string(coins->num));
}

void PersonRankPanelManager::SetCup() { cup->SetSprite(TierSprite("LeaderBoard1", "rankCup", League().RankLevel())); }

}  // namespace pellor
