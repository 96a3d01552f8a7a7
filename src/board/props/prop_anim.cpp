/*
 * Borrows a pooled object, plays a prop's animation on it under a fading overlay, and gives it
 * back once the overlay is gone.
 */
#include "board/props/prop_anim.h"

#include "board/tiles/effects.h"
#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/game_manager.h"
#include "framework/resources/object_pool_component.h"

namespace pellor {

PELLOR_COMPONENT(PropAnim);

void PropAnim::Bind(Binder& bind) { BIND(skeleton, overlay, boneFollower); }

Routine PropAnim::Play(const PropInfo* prop, Ref<Node> parent, Owner owner) {
  const Ref<Node> object = GameManager::ObjectPool->SpawnNow("PropAnim", kEffectPool, parent.Get());
  const Ref<PropAnim> anim = object ? object->GetComponent<PropAnim>() : nullptr;
  if (!anim) co_return;

  anim->skeleton->GetNode()->SetActive(true);
  // Compares addresses, so the prop must be the catalogue's own entry; a copy of kMagnet would not
  // match.
  anim->boneFollower->SetActive(prop == &kMagnet);
  anim->overlay->alpha = 0;
  Tween(anim->overlay).FadeTo(1, 0.2f).OwnedBy(owner);
  co_await anim->skeleton->PlayToEnd(std::string(prop->animation));

  anim->skeleton->GetNode()->SetActive(false);
  // Not awaited: the routine ends here and the prop can act while the overlay still fades. The
  // object returns to the pool only after that.
  Tween(anim->overlay).FadeTo(0, 0.1f).OwnedBy(owner).OnComplete(owner, [object] {
    GameManager::ObjectPool->Unspawn(kEffectPool, object.Get());
  });
}

}  // namespace pellor
