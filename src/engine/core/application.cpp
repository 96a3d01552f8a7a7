/*
 * Passes on changes of background state, storing the new state before listeners run; a call that
 * changes nothing emits nothing.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"

namespace pellor {

void Application::SetInBackground(bool background) {
  if (std::exchange(inBackground, background) == background) return;
  Log::Catching("A pause listener", [&] {
    if (background) onFocus.Emit(false);
    onPause.Emit(background);
    if (!background) onFocus.Emit(true);
  });
}

}  // namespace pellor
