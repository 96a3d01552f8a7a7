#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pellor {

class DrawList;
class Texture;
enum class Program : uint8_t;

/// The pictures a frame draws into.
enum class DrawTarget : uint8_t { Screen, Backdrop, Front };

/// One thing a renderer does for a frame, decided before any is done. Rectangles are in pixels, from the bottom left.
struct Step {
  enum class Kind : uint8_t {
    /// What follows draws into `target`, which then holds `generation`.
    Into,
    /// Clears the target, within the scissor if there is one, to the screen's backdrop or to clear pixels.
    Clear,
    /// Draws `quadCount` quads from `firstQuad` by `program`, with the textures of the list's `batch` and its effect;
    /// with `slot` given, with the texture of that slot of the batch alone.
    Draw,
    /// Copies `target`'s picture pixel for pixel over the `rectCount` rectangles from `firstRect`.
    Copy,
  };
  Kind kind = Kind::Draw;
  DrawTarget target = DrawTarget::Screen;
  bool blend = true;
  /// Clear: to clear pixels rather than the screen's backdrop.
  bool clearToNothing = false;
  int8_t slot = -1;
  /// Draw: the slots whose textures are minified through their mipmaps, one bit each; the others are filtered from
  /// their full size alone.
  uint8_t throughMipmaps = 0;
  Program program{};
  int batch = 0;
  int firstQuad = 0;
  int quadCount = 0;
  int firstRect = 0;
  int rectCount = 0;
  uint64_t generation = 0;
  /// Empty for none.
  Rect scissor{};
};

/// What a renderer keeps from frame to frame: the picture of each kind it holds, its size and generation.
struct KeptPictures {
  struct Held {
    glm::ivec2 size{0};
    uint64_t generation = 0;
    /// Whether the picture can be drawn into at all. One that could not be made at a size is not asked for again at
    /// that size.
    bool usable = true;

    bool operator==(const Held&) const = default;
  };
  Held backdrop, front;

  bool operator==(const KeptPictures&) const = default;
};

/// Which textures a renderer gives mipmaps to.
enum class Mipmaps : uint8_t {
  /// None: a renderer that only counts what it would issue, and so holds no texture.
  None,
  /// Those a power of two each way.
  PowersOfTwo,
  AnySize,
};

/// What a list is told of the renderer that will draw it, for the steps it plans: its screen, and what it can do and
/// holds.
struct RendererState {
  glm::ivec2 pixels{0};
  Mipmaps mipmaps = Mipmaps::None;
  KeptPictures pictures;

  bool operator==(const RendererState&) const = default;
};

/// What a renderer did for a frame: the draw calls it issued, and the pixels they cover through its scissors, over the
/// screen's.
struct RenderCounts {
  int drawCalls = 0;
  double pixels = 0;
  /// Of those, the pixels that the full shader shaded, which cost the graphics chip most.
  double fullShaderPixels = 0;

  /// Counts a draw call by the program over so many pixels.
  void Add(Program program, double covered);
};

/// Rectangles on the screen found from others on the canvas, kept with what they were found from: those seldom change
/// from frame to frame, and finding them again costs more than the rest of a frame's steps.
class FoundRects {
 public:
  /// Takes the memory for so many rectangles to be found from so many, so that finding them takes none.
  FoundRects(size_t mostFrom, size_t most) {
    from.reserve(mostFrom);
    parts.reserve(most);
  }
  /// Those found from these rectangles, on a canvas shown on so many pixels, by `find`: it writes up to `most` to the
  /// span that it is given, and gives how many. It is asked again only where what they are found from differs.
  template <typename Find>
  std::span<const Rect> From(std::span<const Rect> rects, const Rect& canvas, glm::ivec2 pixels, size_t most,
                             const Find& find) {
    if (!found || !std::ranges::equal(rects, from) || canvas != shown || pixels != viewport) {
      from.assign(rects.begin(), rects.end());
      shown = canvas;
      viewport = pixels;
      parts.resize(most);
      parts.resize(find(std::span<Rect>(parts)));
      found = true;
    }
    return parts;
  }

 private:
  bool found = false;
  std::vector<Rect> from, parts;
  Rect shown{};
  glm::ivec2 viewport{0};
};

/// The steps of a frame, for a renderer that holds these pictures: it keeps the backdrop and front that the list tells
/// of, draws into them only where they changed, and lays them on the screen. A renderer does them in order and decides
/// nothing.
class FrameSteps {
 public:
  /// Takes the memory that a frame's steps take, so that planning a frame seldom takes any.
  FrameSteps();
  /// Plans the frame for the renderer.
  void Plan(const DrawList& list, const RendererState& renderer);
  std::span<const Step> Steps() const { return steps; }
  std::span<const Rect> Rects() const { return rects; }
  /// The renderer that the steps are for.
  const RendererState& For() const { return renderer; }
  /// What the renderer's pictures hold once it has done the steps.
  const KeptPictures& Leaves() const { return leaves; }
  /// What the steps cost, counted as a renderer counts what it issues. `countPixels` may be left off where only the
  /// calls are wanted.
  RenderCounts Counts(const DrawList& list, bool countPixels = true) const;
  /// The pixels that so many quads of the list from `firstQuad` cover within the scissor, on a screen of so many
  /// pixels; or within the screen, given no scissor.
  static double Covered(const DrawList& list, int firstQuad, int quadCount, const Rect& scissor, glm::ivec2 pixels);
  /// The pixels of the rectangles that lie on the screen.
  static double Covered(std::span<const Rect> rects, glm::ivec2 pixels);

 private:
  void DrawBatches(const DrawList& list, int first, int end, bool onScreen);
  void Into(DrawTarget target, uint64_t generation) {
    steps.push_back({.kind = Step::Kind::Into, .target = target, .generation = generation});
  }
  void KeepBackdrop(const DrawList& list, bool whole);
  void CopyBackdrop(const DrawList& list);
  void LayFront(const DrawList& list);
  /// Tells each draw step which of its textures to filter through their mipmaps.
  void ChooseFilters(const DrawList& list);
  /// The slots of the step's batch whose textures its quads shrink somewhere, and that have mipmaps.
  uint8_t ThroughMipmaps(const DrawList& list, const Step& step) const;
  /// Checks that every step keeps to the screen and to the list's quads and batches.
  void Validate(const DrawList& list) const;

  RendererState renderer;
  KeptPictures leaves;
  FoundRects copied, laid;
  glm::ivec2 viewport{0};
  std::vector<Step> steps;
  std::vector<Rect> rects;
};

/// Whether the texture has mipmaps, on a renderer that gives them to these.
bool HasMipmaps(const Texture& texture, Mipmaps mipmaps);

/// Whether the build checks the invariants that the renderer's stages otherwise only promise: the sanitizer builds do.
#ifdef PELLOR_VALIDATE
inline constexpr bool kValidate = true;
#else
inline constexpr bool kValidate = false;
#endif
/// Stops the program with the broken invariant named, where the build checks them.
[[noreturn]] void Invalid(std::string_view what);

/// The pixels whose centres lie in the part of the canvas.
Rect PixelsWithin(const Rect& part, const Rect& canvas, glm::ivec2 viewport);

}  // namespace pellor
