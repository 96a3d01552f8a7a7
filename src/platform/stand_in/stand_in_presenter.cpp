/*
 * Keeps the current presenter in a single slot, beside the owner that bounds its use.
 */
#include "platform/stand_in/stand_in_presenter.h"

#include "engine/core/singleton.h"

namespace pellor {
namespace {

struct PresenterSlot {
  Owner owner;
  StandInPresenter* presenter = nullptr;
};

}  // namespace

StandInPresenter* StandInPresenter::Current() {
  const PresenterSlot* slot = FindSingleton<PresenterSlot>();
  // The pointer stays in the slot after its owner dies, so the owner is checked first.
  return slot && slot->owner.Alive() ? slot->presenter : nullptr;
}

void StandInPresenter::Use(Owner owner, StandInPresenter* presenter) {
  Singleton<PresenterSlot>() = {std::move(owner), presenter};
}

}  // namespace pellor
