/*
 * Turns an icon into a staggered stream of pooled coins: the pile shrinks, a label with the amount
 * floats up, and each coin dips and flies to the target in its own routine. `flights` owns those
 * routines and the label's motion, but not `Play` itself, so a caller stops `Play` first and then
 * calls `Clear`. Landings go out as events, and the end as a direct call to the current coin
 * receiver.
 */
#include "player/rewards/icons/coin_burst.h"

#include "engine/core/random.h"
#include "engine/layout/binder.h"
#include "framework/events/event_component.h"
#include "framework/resources/object_pool_component.h"
#include "framework/sound/sound_extension.h"
#include "player/items/item_display.h"
#include "player/rewards/reward_manager.h"

namespace pellor {
namespace {

// Serves twice: as the gap between launches and as each coin's pause before it sinks.
constexpr float kCoinInterval = 0.12f;
/// In world units: how far coins scatter upwards, and how far they sink before they fly.
constexpr float kScatter = 0.08f;

void FloatUp(Text* text, const Owner& owner) {
  Node* label = text->GetNode();
  label->SetActive(true);
  label->SetAsLastSibling();
  label->SetLocalPosition(Vec2(0));
  label->scale = Vec2(0);
  text->color.a = 0;
  Tween(text).FadeTo(1, 1).OwnedBy(owner);
  Tween(label).ScaleTo(1, 0.34f).OwnedBy(owner);
  Tween(label).MoveYTo(250, 2.5f).SetDelay(0.34f).SetEase(Ease::Linear).OwnedBy(owner);
}

}  // namespace

PELLOR_COMPONENT(RotateCoin);

void RotateCoin::Bind(Binder& bind) { BIND(skeletonGraphic); }

void RotateCoin::OnShow(float size) {
  node->SetActive(true);
  skeletonGraphic->alpha = 0;
  skeletonGraphic->scale = Vec2(0.3f);
  Tween(skeletonGraphic).FadeTo(1, 0.5f);
  Tween(skeletonGraphic).ScaleTo(size, 0.4f);
}

Routine CoinBurst::Play(Ref<Node> icon, Ref<Node> pile, Ref<Text> fadeText, int amount, Vec2 targetPos) {
  Clear();
  if (pile->ActiveSelf()) {
    // The steps of 0.15 s and 0.2 s fill the 0.35 s awaited below. The pile stays at scale 0 until
    // its icon is set up again.
    Tween(pile).ScaleThrough({{1.1f * pile->scale.x, 0.15f}, {0, 0.2f}}).OwnedBy(flights);
    co_await Seconds(0.35f);
    pile->SetActive(false);
  }
  SoundExtension::PlayAudio(SoundType::SFX_GetCoin);
  VantorExtension::SetItemAddText(fadeText.Get(), amount);
  FloatUp(fadeText.Get(), flights);

  for (int index = 0; index < coinCount; ++index) {
    Node* object = GameManager::ObjectPool->SpawnNow(RotateCoin::kName, RotateCoin::kName, icon.Get());
    // A failed spawn only ends the launches; the label and the receiver still get their ending.
    if (!object) break;
    fadeText->GetNode()->SetAsLastSibling();
    const Vec2 centre = icon->WorldPosition();
    // Four columns at -0.06, -0.02, 0.02 and 0.06, so the fifth coin is back at the left.
    const Vec2 scatter(index % 4 * 0.04f - 0.06f, Random::Shared().Range(0.0f, kScatter));
    rotateCoins.emplace_back(object->GetComponent<RotateCoin>());
    const Vec2 from = centre + scatter * glm::max(centre, Vec2(1));
    Launch(flights, SendCoin(rotateCoins.back(), from, targetPos, (amount + 1) / coinCount));
    co_await Seconds(kCoinInterval);
  }

  // With the last interval this makes 0.12 + 0.6 + 0.3 = 1.02 s before the receiver is told, which
  // matches the last coin's 0.42 s delay and 0.6 s flight. Change them together.
  co_await Seconds(0.6f);
  Tween(fadeText).FadeTo(0, 0.5f).OwnedBy(flights);
  co_await Seconds(0.3f);
  if (ICoinFlyReceiver* receiver = RewardManager::Instance().CoinFlyReceiver()) receiver->OnCoinFlyEnd();
  co_await Seconds(0.2f);
  fadeText->GetNode()->SetActive(false);
}

Routine CoinBurst::SendCoin(Ref<RotateCoin> coin, Vec2 from, Vec2 targetPos, int share) {
  coin->GetNode()->SetWorldPosition(from);
  coin->OnShow(coinSize);
  const Vec2 dip(from.x, from.y - kScatter * std::max(from.y, 1.0f));
  Tween(coin).WorldMoveTo(dip, 0.3f).SetDelay(kCoinInterval).SetEase(Ease::OutSine);
  co_await Tween(coin).WorldMoveTo(targetPos, 0.6f).SetDelay(kCoinInterval + 0.3f).SetEase(Ease::InCubic);
  // Hidden only: the coin stays listed until `Clear` hands it back to the pool.
  if (coin) coin->OnHide();
  GameManager::Event->Fire(CoinNumChangeEventArgs{share, RewardManager::Instance().CoinFlyReceiver()});
}

void CoinBurst::Clear() {
  flights.Cancel();
  for (const Ref<RotateCoin>& coin : std::exchange(rotateCoins, {})) {
    if (coin) GameManager::ObjectPool->Unspawn(RotateCoin::kName, coin->GetNode());
  }
}

}  // namespace pellor
