/*
 * Turns a set of rewards into pooled icons, pops them in one after another and sends them to the
 * receivers that the manager finds. `OnInit` only schedules the spawning, so a caller waits for
 * `CheckLoadComplete` before it shows or collects. The timed steps belong to the scope `show`,
 * which `OnReset` cancels before it hands the icons back to their pools. A collection ends by
 * merging the pending counts, either directly or once the popup for a skin is up.
 */
#include "player/rewards/reward_area.h"

#include "engine/core/log.h"
#include "engine/layout/binder.h"
#include "framework/resources/object_pool_component.h"
#include "framework/sound/sound_extension.h"
#include "framework/ui/game_ui_component.h"
#include "player/data/player_data_component.h"
#include "player/items/item_display.h"
#include "player/rewards/icons/coin_burst.h"
#include "player/rewards/reward_layout.h"
#include "player/rewards/reward_manager.h"

namespace pellor {
namespace {

constexpr float kPopInterval = 0.2f;
constexpr float kLastPopSeconds = 0.27f;
/// Below the screen.
constexpr Vec2 kFallbackTarget{0, -2};

// Looked up for each icon as it sets off. Coins go to the latest coin receiver on screen, other
// items to the latest receiver of their type, on screen or not.
Vec2 TargetOf(const TotalItemData& type) {
  const RewardManager& manager = RewardManager::Instance();
  if (type == TotalItemData::Coin) {
    const ICoinFlyReceiver* receiver = manager.CoinFlyReceiver();
    return receiver ? receiver->CoinFlyTargetPos() : kFallbackTarget;
  }
  const IItemFlyReceiver* receiver = manager.GetReceiverByItemType(type);
  return receiver ? receiver->GetItemTargetPos(type) : kFallbackTarget;
}

}  // namespace

PELLOR_COMPONENT(RewardArea);
PELLOR_COMPONENT(ChestRewardArea);

void RewardArea::OnInit(const RewardSet& rewardsDic, bool autoGetReward) {
  RewardsDic = rewardsDic;
  // Counts the items a caller has already added icons for too. It is set before the deferred
  // spawns, which pass it to each icon.
  rewardTypeCount = static_cast<int>(rewardsDic.size());
  isRleased = false;
  for (const auto& [type, num] : rewardsDic) {
    const bool given = std::ranges::count(rewardFlyObjects, type, &FlyReward::RewardType) > 0;
    if (!given) InternalInitReward(type, num, autoGetReward);
  }
}

std::string RewardArea::FlyRewardName(const TotalItemData& type) const {
  if (type == TotalItemData::Coin) return "CoinFlyReward";
  return IsBgOrTile(type) ? "BgOrTileFlyReward" : "DefaultFlyReward";
}

void RewardArea::InternalInitReward(const TotalItemData& type, int num, bool autoGetReward) {
  if (type == TotalItemData::None) return Log::Error("Get reward type is none");
  // Entered before the deferral, so `CheckLoadComplete` stays false until the spawn has been
  // tried.
  loadingItems.insert(type);
  Defer(show, [=, this] {
    // Erased before the spawn, so an icon that can't be made doesn't keep the show waiting. The
    // manager notices the missing icon by comparing the counts.
    loadingItems.erase(type);
    const std::string name = FlyRewardName(type);
    Node* object = GameManager::ObjectPool->SpawnNow(name, name, node);
    if (!object) return;
    // Stays inactive until its pop-in; `Collect` reads that as not shown yet.
    object->SetActive(false);
    const Ref icon = object->GetComponent<FlyReward>();
    icon->OnInit(type, num, rewardTypeCount, autoGetReward);
    rewardFlyObjects.push_back(icon);
  });
}

void RewardArea::OnShow(Action callback) {
  for (int index = 0; index < IconCount(); ++index) {
    const Ref<FlyReward> icon = rewardFlyObjects[index];
    if (worldLayout) {
      icon->GetNode()->SetWorldPosition(worldLayout(index));
    } else {
      icon->GetNode()->SetLocalPosition(GetRewardLocalPosition(index));
    }
    Delay(show, index * kPopInterval, [icon] {
      // The collection may have sent this icon off before its pop-in was due.
      if (!icon->HasSetOff()) icon->OnShow();
    });
  }
  // Waits for the last pop to play out: with three icons it starts at 0.4 s, and the callback runs
  // at 0.67 s.
  if (callback) Delay(show, (IconCount() - 1) * kPopInterval + kLastPopSeconds, std::move(callback));
}

Vec2 RewardArea::GetRewardLocalPosition(int index) const { return RewardLayout::Position(index, IconCount()); }

void RewardArea::ShowGetRewardAnim(Action onGetRewardComplete) {
  // After a release there is nothing to fly, so the caller gets its completion at once.
  if (isRleased) return Invoke(onGetRewardComplete);
  Launch(show, Collect(std::move(onGetRewardComplete)));
}

Routine RewardArea::Collect(Action onGetRewardComplete) {
  std::vector<Ref<FlyReward>> flying;
  Ref<FlyReward> special;
  for (int index = 0; index < IconCount(); ++index) {
    const Ref<FlyReward> icon = rewardFlyObjects[index];
    const TotalItemData type = icon->RewardType();
    // An icon whose launch throws doesn't reach `flying`, so the wait below can't hang on it.
    Log::Catching("A reward's flight", [&] {
      // Without a panel, flights start closer together than the pop-ins and can overtake them.
      if (!icon->GetNode()->ActiveSelf() && !icon->IsLocked()) icon->OnShow();
      icon->Fly(TargetOf(type));
      flying.push_back(icon);
    });
    // With several skins in one show, the last is the one offered.
    if (IsBgOrTile(type)) special = icon;
    // A coin, a star and a skin set off at about 0, 0.1 and 0.25 s, while their pop-ins are due at
    // 0, 0.2 and 0.4 s.
    co_await Seconds(type == TotalItemData::Coin || IsBgOrTile(type) ? 0.1f : 0.15f);
  }
  // Waiting for the icons in turn takes as long as the slowest flight. A reference that has become
  // empty is passed over.
  for (const Ref<FlyReward>& icon : flying) {
    while (icon && !icon->GetRewardAnimFinish()) co_await NextFrame();
  }

  if (special) {
    OfferToUse(special.Get(), std::move(onGetRewardComplete));
  } else {
    // The counts are merged before the completion runs: a completion that starts the next show would otherwise have
    // its rewards merged, and shown in the bars, by this show's hiding before its own icons had flown.
    OnHide();
    Invoke(onGetRewardComplete);
  }
}

// Hands the completion to the popup, to run when that closes. If the popup can't be opened, the
// completion runs right after the hiding, so the show still ends.
void RewardArea::OfferToUse(FlyReward* icon, Action onGetRewardComplete) {
  const auto onShown = [this, onGetRewardComplete](UIForm& form) {
    SoundExtension::PlayAudio(SoundType::SFX_ShowBGPanel);
    form.SetHideCompleteAction(show, [onGetRewardComplete] { Invoke(onGetRewardComplete); });
    // The manager's layer lies above the popups, so the clear sheet would keep touches from this
    // one.
    if (RewardPanel* panel = RewardManager::Instance().GetRewardPanel()) panel->SetClearBgActive(false);
    OnHide();
  };
  const auto onFailed = [this, onGetRewardComplete] {
    OnHide();
    Invoke(onGetRewardComplete);
  };
  GameManager::UI->ShowUIForm("GetBGOrTileItemPanel", show, onShown, onFailed, Ref(icon));
}

// The icons stay in the list, since `OnReset` is what returns them to their pools.
void RewardArea::OnHide() {
  for (const Ref<FlyReward>& icon : rewardFlyObjects) {
    if (icon) icon->OnHide();
  }
  GameManager::PlayerData->SyncAllItemData();
}

void RewardArea::OnReset() {
  show.Cancel();
  loadingItems.clear();
  rewardTypeCount = 0;
  worldLayout = nullptr;
  // Empties the list before the loop, so a call that comes back here meets no icon twice. Locked
  // icons are neither reset nor returned.
  for (const Ref<FlyReward>& icon : std::exchange(rewardFlyObjects, {})) {
    if (!icon || icon->IsLocked()) continue;
    icon->OnReset();
    icon->OnRelease();
    GameManager::ObjectPool->Unspawn(icon->Name(), icon->GetNode());
  }
}

void RewardArea::OnRelease() {
  isRleased = true;
  for (const Ref<FlyReward>& icon : rewardFlyObjects) {
    if (icon) icon->OnRelease();
  }
  OnReset();
  GameManager::ObjectPool->DestroyObjectPool(RotateCoin::kName);
}

void RewardArea::DoubleNumberText(Owner owner, Action callback) {
  for (const Ref<FlyReward>& icon : rewardFlyObjects) icon->DoubleNumberText();
  // The callback is dropped if its owner goes, or the show is cancelled, within that second.
  Delay(show, 1, Guarded(std::move(owner), std::move(callback)));
}

void ChestRewardArea::Bind(Binder& bind) { BIND(startPos, delayTime, deltaY); }

// Lifts the shared layout by `deltaY`: at the default of 200, a lone icon stands at y 200 instead
// of 0.
Vec2 ChestRewardArea::GetRewardLocalPosition(int index) const {
  return RewardArea::GetRewardLocalPosition(index) + Vec2(0, deltaY);
}

// All icons leave the chest together, unlike the staggered pop-ins of the base class.
Routine ChestRewardArea::Burst(Action callback) {
  constexpr float kOvershoot = 35;
  co_await Seconds(delayTime);
  for (int index = 0; index < IconCount(); ++index) {
    Node* icon = rewardFlyObjects[index]->GetNode();
    // Takes the full scale as its goal before the next line halves it; the other way round, the
    // icon would stay at half size.
    Tween(icon).ScaleTo(icon->scale, 0.15f);
    icon->scale *= 0.5f;
    icon->SetWorldPosition(startPos->WorldPosition());
    icon->SetActive(true);
    const Vec2 target = GetRewardLocalPosition(index);
    // Measured after the icon has been put at the chest, so the overshoot follows its path.
    // Straight up to y 200, it runs to 235 and falls back.
    const Vec2 beyond = target + kOvershoot * Heading(icon->LocalPosition(), target);
    Tween(icon).Sequence().Append(Tween(icon).MoveTo(beyond, 0.2f)).Append(Tween(icon).MoveTo(target, 0.2f));
  }
  // Outlasts the 0.4 s of movement, so the callback finds the icons at rest.
  co_await Seconds(0.6f);
  Invoke(callback);
}

}  // namespace pellor
