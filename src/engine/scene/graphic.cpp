/*
 * Takes a graphic's colour from its layout through the binder.
 */
#include "engine/scene/graphic.h"

#include "engine/layout/binder.h"

namespace pellor {

void Graphic::Bind(Binder& bind) { BIND(color); }

}  // namespace pellor
