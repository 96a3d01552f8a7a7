/*
 * Plays and returns effects through one shared pool, so both functions must name the same pool.
 */
#include "board/tiles/effects.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/node.h"
#include "framework/game_manager.h"
#include "framework/resources/object_pool_component.h"

namespace pellor {

void SpawnEffect(Owner owner, std::string address, float seconds, Vec2 worldPosition, Node* parent) {
  const auto play = [](Node* effect) {
    // Runs on the spawned effect; one without a skeleton is left as it is.
    if (auto* skeleton = effect->GetComponent<Skeleton>()) skeleton->Play("active");
  };
  GameManager::ObjectPool->SpawnWithRecycle(std::move(owner), std::move(address), kEffectPool, seconds, worldPosition,
                                            parent, play);
}

void RecycleEffects(Node* parent) {
  // Children are unspawned without a check of what they are, so tiles must have left `parent`
  // before.
  for (Node* effect : parent->Children()) GameManager::ObjectPool->Unspawn(kEffectPool, effect);
}

}  // namespace pellor
