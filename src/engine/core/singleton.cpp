/*
 * Keeps a stack of functions that each destroy one singleton, and empties it from the newest entry
 * down.
 */
#include "engine/core/singleton.h"

#include <vector>

namespace pellor {
namespace {

std::vector<void (*)()> destroyers;

}  // namespace

void detail::RememberSingleton(void (*destroy)()) { destroyers.push_back(destroy); }

void DestroySingletons() {
  while (!destroyers.empty()) {
    const auto destroy = destroyers.back();
    // Popped before the call, so the list is already consistent if a destructor makes another
    // singleton.
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace pellor
