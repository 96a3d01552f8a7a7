#pragma once

#include <span>
#include <string_view>

#include "engine/render/draw_list.h"

namespace pellor {

// What pictures and hiding promise the draw list, checked where the build validates (`kValidate`): each stops the
// program through `Invalid` with what broke the promise.

/// Checks that every texel of the texture that filtering its full size reads within `uv` lets nothing behind it show
/// through: for a part that a picture tells the list it hides, `area` on the canvas. `picture` names it.
void ValidateHidden(const Texture& texture, const Rect& uv, std::string_view picture, const Rect& area);

/// Checks that a quad that hiding cut, and did not fold, shows only what the quad as it was made showed at the same
/// places: each corner's uv lies within the made quad's uv, where the made quad had it at that corner's place.
void ValidateCut(std::span<const DrawList::Vertex, 4> made, std::span<const DrawList::Vertex, 4> cut);

}  // namespace pellor
