/*
 * Manages the counted life record, which outlasts its object until the last Owner lets go.
 */
#include "engine/core/object.h"

#include <memory>
#include <stdexcept>

namespace pellor {

void Owner::Release() {
  if (--life->references == 0) std::default_delete<Life>()(life);
}

void Object::BeginLife() {
  Owner fresh;
  fresh.life = std::make_unique<Owner::Life>().release();
  fresh.Retain();
  // Earlier owners stay on the old record, so a Scope's new life does not revive them.
  self = std::move(fresh);
}

void ThrowEmptyRef() { throw std::logic_error("Used a reference to an object that is missing or destroyed"); }

}  // namespace pellor
