/*
 * Lights the slot of the present streak, then lets that light step down to slot 0 in timed,
 * overlapping fades. SetPanel must come first, as it also clears what an earlier drop left behind.
 */
#include "league/screens/person_rank_lose_panel.h"

#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_extension.h"
#include "league/person_rank_activity_manager.h"
#include "league/screens/league_look.h"

namespace pellor {

PELLOR_COMPONENT(PersonRankLosePanel);

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kPauseAfterDrop = 0.5f;

}  // namespace

void PersonRankLosePanel::Bind(Binder& bind) {
  BIND(CurrentMultObjects, CurrentMultTexts, describeText, btnGreenMat, btnRedMat, greenBtnSprites, redBtnSprites);
}

void PersonRankLosePanel::SetPanel() {
  drop.Cancel();
  Emphasize(*describeText, kGreenEmphasis);
  for (int slot = 0; slot < std::ssize(CurrentMultObjects); ++slot) {
    const bool current = slot == League().ContinuousWinTime();
    // Picks one of three sprites: 0 for the first slot, 1 for those between, 2 from
    // `kLongestStreak` on.
    const int shape = slot == 0 ? 0 : slot < kLongestStreak ? 1 : 2;
    CurrentMultTexts.at(slot)->SetPreset(current ? btnGreenMat : btnRedMat);
    Picture& light = *CurrentMultObjects[slot];
    light.sprite = (current ? greenBtnSprites : redBtnSprites).at(shape);
    // A cancelled step may have left the light half faded.
    light.GetNode()->alpha = 1;
    light.GetNode()->SetActive(current);
  }
}

void PersonRankLosePanel::FailPanel(Owner owner, Action onDropped) {
  const int streak = League().ContinuousWinTime();
  // A streak of 3 starts steps for slots 3, 2 and 1 at 0, 0.2 and 0.4 seconds, and `onDropped`
  // follows at 1.1. With no streak just the 0.5 pause remains.
  for (int step = 0; step < streak; ++step) {
    GameManager::Task->AddDelayTriggerTask(drop, kStepSeconds * static_cast<float>(step),
                                           [this, slot = streak - step] { Launch(drop, StepDown(slot)); });
  }
  GameManager::Task->AddDelayTriggerTask(std::move(owner), kStepSeconds * static_cast<float>(streak) + kPauseAfterDrop,
                                         std::move(onDropped));
}

// `slot` must be at least 1, since the light moves to the slot below.
Routine PersonRankLosePanel::StepDown(int slot) {
  Node* leaving = CurrentMultObjects.at(slot)->GetNode();
  Node* next = CurrentMultObjects.at(slot - 1)->GetNode();
  SoundExtension::PlayAudio(SoundType::FPX_Champion_Stage_1);
  // The previous step may still be fading this light in, so that fade is completed before the new
  // one starts.
  Tween(leaving).Complete();
  const Motion fading = Tween(leaving).FadeTo(0, kStepSeconds).OwnedBy(drop);
  co_await Seconds(kStepSeconds / 2);
  next->alpha = 0;
  next->SetActive(true);
  Tween(next).FadeTo(1, kStepSeconds / 2).OwnedBy(drop);
  co_await fading;
  leaving->SetActive(false);
  leaving->alpha = 1;
}

}  // namespace pellor
