/*
 * Leads the player through a new prop in a chain of callbacks: gift panel, padlock animation, then
 * a guide on the button. The touch gate is closed for the Introduction reason meanwhile, and
 * bar.skillFree carries the free use from the animation to the guide. Undo takes a detour, since
 * its guide waits for something to undo, and the extra slot goes straight to its guide.
 */
#include "board/props/prop_introduction.h"

#include "framework/game_manager.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"

namespace pellor {
namespace {

constexpr int kGiftCount = 3;
constexpr Vec2 kGiftPosition{0, 0.15f};
constexpr float kLongestBlock = 4;

}  // namespace

const PropInfo* PropIntroduction::RefreshSkillUnlockData(int level) {
  PlayerDataComponent& player = *GameManager::PlayerData;
  const PropInfo* introduced = nullptr;
  for (const PropInfo* prop : kAllProps) {
    // Strictly earlier levels are recorded silently. At level 9 that is undo (5) and the extra
    // slot (6), while shuffle (9) is the answer unless the player already has it.
    if (prop->unlockLevel < level) player.RecordSkillUnlock(prop->item.Type());
    if (prop->unlockLevel == level && !IsUnLock(*prop)) introduced = prop;
  }
  return introduced;
}

PropIntroduction::PropIntroduction(Attempt& attempt, PropBar& bar, const PropInfo* prop) : attempt(attempt), bar(bar) {
  if (prop == &kExtraSlot) {
    Delay(attempt, 0.5f, [this] { ShowAddOneStepGuide(); });
  } else if (prop) {
    ShowUnlockPanel(*prop);
  }
}

void PropIntroduction::ShowUnlockPanel(const PropInfo& prop) {
  RewardManager& rewards = RewardManager::Instance();
  // In one frame, so that the gift and the mark are saved together.
  rewards.AddNeedGetReward(prop.item, kGiftCount);
  GameManager::PlayerData->RecordSkillUnlock(prop.item.Type());

  bar.isRefresh = false;
  attempt.gate.Close(TouchGate::Reason::Introduction);
  // Opens the gate even if the padlock's callback has not come by then, so a stalled panel cannot
  // block touches for good.
  Delay(attempt, kLongestBlock, [this] { attempt.gate.Open(TouchGate::Reason::Introduction); });
  if (&prop == &kCrane) {
    Delay(attempt, 0.5f, [this] {
      for (const TileId tile : ChooseCraneIntroductionTiles(attempt.State())) attempt.TileHandle(tile, false);
    });
  }
  rewards.GetRewardArea()->SetWorldLayout([](int) { return kGiftPosition; });
  rewards.ShowNeedGetRewards(attempt, RewardPanelType::SkillUnlockRewardPanel, false,
                             [this, &prop] { SkillUnlockAnim(prop); });
}

void PropIntroduction::SkillUnlockAnim(const PropInfo& prop) {
  SkillItem* button = bar.ItemOf(prop.item);
  bar.skillFree = &prop;
  if (&prop == &kUndo) AwaitFirstTap();
  button->ShowSkillUnlockAnim(attempt, [this, &prop, button] {
    bar.ShowSkillItm(*button);
    attempt.gate.Open(TouchGate::Reason::Introduction);
    // A crane with nothing to lift has no guide, and no free mark either, though its first use is still free.
    const bool nothingToLift = &prop == &kCrane && attempt.State().GetRack().Tiles().empty();
    if (&prop != &kUndo && !nothingToLift) ShowGuide(prop);
  });
}

void PropIntroduction::AwaitFirstTap() {
  attempt.onRackChanged.Add(firstTap, [this] {
    // Changes that leave nothing to undo are ignored and the subscription stays. The first that
    // does leave something ends it, so the guide is scheduled once.
    if (!CanUndo(attempt.State())) return;
    firstTap.Cancel();
    Delay(attempt, 0.2f, [this] { ShowGuide(kUndo); });
  });
}

void PropIntroduction::ShowAddOneStepGuide() {
  // The slot may have been used during the delay before this call, and then there is nothing left
  // to introduce.
  if (attempt.data.IsUseAddSkill) return;
  GameManager::PlayerData->RecordSkillUnlock(kExtraSlot.item.Type());
  bar.skillFree = &kExtraSlot;
  ShowGuide(kExtraSlot);
}

void PropIntroduction::ShowGuide(const PropInfo& prop) {
  // Callers may arrive here after a delay. If skillFree no longer names this prop, neither the
  // mark nor the guide appears.
  if (bar.skillFree != &prop) return;
  if (SkillItem* item = bar.ItemOf(prop.item)) {
    item->SetUnlockEvent();
  } else {
    bar.ExtraSlot().ShowFreeMark();
  }
  // The button is the guide's only way out.
  DelayButton* button = bar.ButtonOf(prop.item);
  // Returning here keeps the free mark set above; only the pointing guide is dropped.
  if (!attempt.gate.IsOpen() || !button->interactable || !button->GetNode()->ActiveInHierarchy()) return;
  attempt.gate.guided = button;
  CommonGuideMenuUtil::ShowSkillGuide(prop.guide, button);
}

}  // namespace pellor
