#pragma once

#include <algorithm>
#include <array>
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

/// What a draw covers of the screen.
struct Coverage {
  /// Its area, in pixels.
  double pixels = 0;
  /// The pixels of the 4 x 4 blocks of the screen, laid from its top left, in which each of its triangles covers the
  /// centre of a pixel, sixteen to a block. The software GL driver shades and counts a triangle's pixels a block at a
  /// time, so this is what it counts as shaded: more than the area along every edge, and most for small quads and text.
  double blockPixels = 0;

  Coverage& operator+=(const Coverage& other) {
    pixels += other.pixels;
    blockPixels += other.blockPixels;
    return *this;
  }
};

/// What a count of a frame's steps takes in beside the calls.
enum class Counting : uint8_t {
  Calls,
  /// The pixels that they cover and clear.
  Pixels,
  /// Those, and what the software GL driver counts as shaded, which takes the processor several times as long.
  Blocks,
};

/// What a renderer did for a frame: the draw calls it issued, and the pixels they cover through its scissors.
struct RenderCounts {
  int drawCalls = 0;
  double pixels = 0;
  /// Of those, the pixels that the full shader shaded, which cost the graphics chip most.
  double fullShaderPixels = 0;
  /// The pixels cleared within scissors. A clear of part of a picture is no draw call, but the graphics driver draws it
  /// as a rectangle, and so shades it.
  double clearedPixels = 0;
  /// What the software GL driver counts as shaded for the same calls and clears (`Coverage::blockPixels`).
  double blockPixels = 0;

  /// Counts a draw call by the program over what it covers.
  void Add(Program program, const Coverage& covered);
  /// Counts a clear within a scissor.
  void AddClear(const Coverage& covered) {
    clearedPixels += covered.pixels;
    blockPixels += covered.blockPixels;
  }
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
  /// How many times steps were planned, a frame planned again counted again.
  uint64_t Plans() const { return plans; }
  /// What the steps cost, counted as a renderer counts what it issues, of what is asked for beside the calls.
  RenderCounts Counts(const DrawList& list, Counting counting = Counting::Pixels) const;
  /// What so many quads of the list from `firstQuad` cover within the scissor, on a screen of so many pixels; or within
  /// the screen, given no scissor. Each quad is drawn as the triangles of its corners 0, 1, 2 and 0, 2, 3. Its
  /// `blockPixels` are counted only where `blocks` is given.
  static Coverage Covered(const DrawList& list, int firstQuad, int quadCount, const Rect& scissor, glm::ivec2 pixels,
                          bool blocks = true);
  /// What the rectangles cover of the screen, each drawn as two triangles split from its lower left corner.
  static Coverage Covered(std::span<const Rect> rects, glm::ivec2 pixels, bool blocks = true);
  /// What a clear within the scissor covers of the screen. The graphics driver draws it as two triangles split from
  /// the scissor's lower right corner.
  static Coverage Cleared(const Rect& scissor, glm::ivec2 pixels, bool blocks = true);
  /// What the quad of these corners, in pixels from the bottom left, covers within `within`, on a screen so many
  /// pixels high. `within` lies on whole pixels.
  static Coverage Covered(const std::array<Vec2, 4>& quad, const Rect& within, int screenHeight, bool blocks = true);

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
  uint64_t plans = 0;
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
