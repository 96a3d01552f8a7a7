/*
 * Shows how a term ended and hands over to the next one. OnInit fills in the list and the result,
 * and OnShowInit sets them moving. Each later read of the group goes through Redraw, which replays
 * the promotion just when the result turns into one. OnClose sends for the reward, and its
 * callback refreshes the home button and opens the welcome menu.
 */
#include "league/screens/person_rank_finished_menu.h"

#include <fmt/format.h>

#include "league/person_rank_activity_manager.h"
#include "league/screens/league_look.h"
#include "league/screens/person_rank_entrance.h"
#include "league/screens/person_rank_welcome_menu.h"

namespace pellor {

PELLOR_COMPONENT(PersonRankFinishedMenu);

namespace {

constexpr float kOldMedalX = -171;
constexpr Vec2 kArrowStart{-120, -30}, kArrowEnd{-3, -16};
constexpr float kArrowStartRotation = -20;

void ShowTier(Picture& medal, GlyphonLocalize& name, PersonRankLevel tier) {
  // Medal sprites use the tier's plain value, unlike TierSprite, which adds 1: a tier of value 2
  // gives `LeaderBoard[Medal2]`.
  medal.SetSprite(fmt::format("LeaderBoard[Medal{}]", static_cast<int>(tier)));
  name.SetTerm(TierNameTerm(tier));
}

}  // namespace

void PersonRankFinishedMenu::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(ranking, okButton, upRankObj, keepRankObj, rankUpImg, preRankImg, nowRankImg, keepRankImg, preRankText,
       nowRankText, keepRankText, describeText);
}

void PersonRankFinishedMenu::OnInit(const UserData& userData) {
  ranking->Open(opening);
  ranking->Build(RankingList::ListedRows());
  SetImages();
  okButton->OnInit(opening, [this] { OnClose(); });
  // Each read of the group redraws the results: the prize paid follows the latest read, so the screen must too, or it
  // would show one rank and pay another.
  League().OnGroupRead().Add(opening, [this] { Redraw(); });
  PopupMenuForm::OnInit(userData);
}

void PersonRankFinishedMenu::SetImages() {
  const PersonRankLevel tier = League().RankLevel();
  const bool promoted = League().WillLevelUp();
  // The active state of this node doubles as the record of a promotion, which OnShowInit and
  // Redraw read back.
  upRankObj->SetActive(promoted);
  keepRankObj->SetActive(!promoted);
  if (promoted) {
    describeText->SetTerm("PersonRank.You moved to the higher league and won rewards!");
    ShowTier(*preRankImg, *preRankText, tier);
    ShowTier(*nowRankImg, *nowRankText, TierAbove(tier));
    return;
  }
  describeText->SetTerm(tier == PersonRankLevel::Supreme
                            ? "PersonRank.You're staying in the highest league. Claim your rewards!"
                            : "PersonRank.You stayed in the same league.Claim your rewards!");
  ShowTier(*keepRankImg, *keepRankText, tier);
}

void PersonRankFinishedMenu::OnShowInit() {
  if (upRankObj->ActiveSelf()) Launch(promotion, ShowPromotion());
  ranking->SlideIn();
  // The home button is hidden behind the results. The Refresh in OnClose's callback decides
  // whether it comes back.
  if (PersonRankEntrance* entrance = PersonRankEntrance::OnHomeScreen()) entrance->GetNode()->SetActive(false);
  PopupMenuForm::OnShowInit();
}

void PersonRankFinishedMenu::Redraw() {
  // Must be read before SetImages, which overwrites it.
  const bool wasPromoted = upRankObj->ActiveSelf();
  ranking->Build(RankingList::ListedRows());
  SetImages();
  // While the menu is still initialising, starting the animations is left to OnShowInit.
  if (IsInitializing()) return;
  ranking->SlideIn();
  // A promotion that was already on screen is not played again by a further read.
  if (wasPromoted || !upRankObj->ActiveSelf()) return;
  promotion.Cancel();
  Launch(promotion, ShowPromotion());
}

Routine PersonRankFinishedMenu::ShowPromotion() {
  Node* oldMedal = preRankImg->GetNode();
  Node* newMedal = nowRankImg->GetNode();
  // The starting pose is set in full before the first wait, so a cancelled run leaves no trace in
  // the next.
  oldMedal->SetLocalPosition({0, 0});
  newMedal->scale = Vec2(0);
  newMedal->alpha = rankUpImg->alpha = 0;
  rankUpImg->SetLocalPosition(kArrowStart);
  rankUpImg->rotation = kArrowStartRotation;
  co_await Tween(oldMedal).MoveXTo(kOldMedalX, 0.4f).SetEase(Ease::InBack).OwnedBy(promotion);

  Tween(rankUpImg).MoveTo(kArrowEnd, 0.3f).OwnedBy(promotion);
  Tween(rankUpImg).RotateTo(0, 0.3f).OwnedBy(promotion);
  Tween(rankUpImg).FadeTo(1, 0.3f).OwnedBy(promotion);
  // The new medal starts 0.05 seconds before the arrow's 0.3 are up, so the two movements overlap.
  co_await Seconds(0.25f);
  Tween(newMedal).FadeTo(1, 0.2f).OwnedBy(promotion);
  Tween(newMedal).ScaleTo(1, 0.4f).SetEase(Ease::OutBack).OwnedBy(promotion);
}

void PersonRankFinishedMenu::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ranking->OnUpdate(elapseSeconds, realElapseSeconds);
  PopupMenuForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void PersonRankFinishedMenu::OnClose() {
  // The request belongs to the global task component, not to `opening`, because the menu hides
  // right after. For the same reason the callback captures nothing of the menu.
  League().SendReward(GameManager::Task, [] {
    if (PersonRankEntrance* entrance = PersonRankEntrance::OnHomeScreen()) entrance->Refresh();
    GameManager::UI->ShowUIForm<PersonRankWelcomeMenu>();
  });
  Hide();
  PopupMenuForm::OnClose();
}

void PersonRankFinishedMenu::OnRelease() {
  // This scope is separate from `opening`, so it has to be cancelled by hand, along with the
  // tweens it owns.
  promotion.Cancel();
  ranking->Close();
  PopupMenuForm::OnRelease();
}

void PersonRankFinishedMenu::ShowTextPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition) {
  ranking->ShowTextPromptBox(direction, worldPosition);
}

}  // namespace pellor
