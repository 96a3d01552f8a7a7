#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/frame_steps.h"
#include "engine/render/tuning.h"

namespace pellor {

class Texture;
struct BackdropEnd;
struct BandFrame;

struct MeshVertex {
  Vec2 position{0};
  /// v runs down the picture.
  Vec2 uv{0};
  Color color = kWhite;
};

/// Bottom left, top left, top right, bottom right. Repeat a corner for a triangle.
using Quad = std::array<MeshVertex, 4>;

/// `uv.min` is the picture's top left corner.
constexpr Quad MakeQuad(const Rect& area, const Rect& uv) {
  return {{{area.min, {uv.min.x, uv.max.y}},
           {{area.min.x, area.max.y}, uv.min},
           {area.max, {uv.max.x, uv.min.y}},
           {{area.max.x, area.min.y}, uv.max}}};
}

enum class Shading {
  Plain,
  /// Adds its light to what is behind.
  Additive,
  /// Drained of colour by `amount`.
  Grey,
  /// Eaten away through noise by `amount`, with an edge of `color` that is `width` wide and `softness` soft.
  Dissolve,
  /// A slanted band of `color`, `width` wide, that has crossed `amount` of the picture.
  Highlight,
};

/// What a shading lets the list and the renderer do with what is drawn so. Every question of what a shading allows is
/// answered here.
struct ShadingTraits {
  /// Drawn at full alpha from a texture with no see-through pixel, it lets nothing behind show through, and so may hide
  /// what lies behind it. An effect eats away or brightens the picture, and added light has no alpha.
  bool hides;
  /// It colours only where the picture does, so the picture may be drawn over its coloured parts alone, or by a fan.
  /// An effect plays across the picture's whole rectangle.
  bool trims;
  /// It plays over a picture as a whole, from 0 to 1 across it: a batch holds one such, and it takes the full shader.
  bool effect;
  /// The program that draws it, for each kind of source, where the shading is not plain.
  bool fullShader;
};

/// By shading, in the order of `Shading`. A table, since it is read for every picture drawn.
inline constexpr std::array<ShadingTraits, 5> kShadingTraits{{
    /* Plain */ {.hides = true, .trims = true, .effect = false, .fullShader = false},
    /* Additive */ {.hides = false, .trims = true, .effect = false, .fullShader = false},
    // Greyed by any amount, a picture takes the full shader.
    /* Grey */ {.hides = true, .trims = true, .effect = false, .fullShader = true},
    /* Dissolve */ {.hides = false, .trims = false, .effect = true, .fullShader = true},
    /* Highlight */ {.hides = false, .trims = false, .effect = true, .fullShader = true},
}};

static_assert(kShadingTraits.size() == static_cast<size_t>(Shading::Highlight) + 1, "a row for every shading");

constexpr ShadingTraits TraitsOf(Shading shading) { return kShadingTraits[static_cast<size_t>(shading)]; }

struct Material {
  Shading shading = Shading::Plain;
  float amount = 1;
  float width = 0.15f;
  float softness = 0.5f;
  Color color = kWhite;

  bool operator==(const Material&) const = default;
};

/// Where to cut a shape out of a distance field, whose values run from 0 far outside to 1 deep inside.
struct FieldEdge {
  float level = 0.5f;
  /// The span of values over which the edge fades. It is never sharper than a pixel.
  float softness = 0;
  /// How fast the values change, per unit of uv.
  float slope = 1;
};

/// What a draw call asks of the shader. The simpler programs cost the graphics chip less for every pixel.
enum class Program : uint8_t {
  /// Plain colour.
  Solid,
  /// One texture, plain or additive.
  Picture,
  /// Shapes cut out of one distance field.
  Field,
  /// Up to `DrawList::kTextureSlots` textures, and anything else.
  Mixed,
  /// A picture of the whole screen, pixel for pixel: the renderer's own.
  Copy,
};

/// Rectangles that cover what these do, each point once, written to `apart`: the rectangle around them all where that
/// takes more than it holds. Gives how many were written.
size_t Apart(std::span<const Rect> rects, std::span<Rect> apart);
/// The parts of `whole` that none of the holes covers, each point once, written to `parts`; a hole that would take more
/// parts than there is room for, and those after it, are left in. Gives how many were written.
size_t Subtract(const Rect& whole, std::span<const Rect> holes, std::span<Rect> parts);

/// One frame's geometry in drawing order, gathered into draw calls once it is complete. The pixels of the largest
/// pieces take a program of their own, and the rest share as few draw calls as the textures allow. It needs no graphics
/// context, and keeps its memory from frame to frame.
class DrawList {
 public:
  static constexpr int kTextureSlots = 8;
  /// What 16-bit indices can reach.
  static constexpr int kMaxBatchQuads = 16384;

  enum class Source : uint8_t { Solid, Picture, Field };

  struct Vertex {
    Vec2 position;
    Vec2 uv;
    /// A field's edge; or, under an effect, the place within the picture from 0 to 1 and the picture's aspect.
    std::array<float, 3> detail;
    /// Premultiplied. Additive quads have no alpha, and so need no blend mode of their own.
    std::array<uint8_t, 4> color;
    uint8_t slot;
    Source source;
    uint8_t grey;
    /// Fills what would be padding, so that every byte is known: made as the others are given, it is 0.
    uint8_t unused;
  };

  /// The first quads of the frame, which change little from frame to frame, and the batches that draw them. A renderer
  /// may draw them once into a picture of the screen, copy that each frame, and draw again only where they changed.
  struct Backdrop {
    int quads = 0;
    int batches = 0;
    /// Whether they are worth keeping.
    bool still = false;
    /// Changes whenever they do, and differs from that of any other list.
    uint64_t generation = 0;
    /// The generation that they were at in the frame before, if they were kept then; or 0.
    uint64_t previous = 0;
    /// The first of their batches that they took in since `previous`, which are drawn over the kept picture once;
    /// `batches` if none.
    int grownBatch = 0;
    /// Where they differ from `previous`, on the canvas.
    std::array<Rect, tuning::kMostBackdropChanges> changes{};
    int changeCount = 0;
    /// A run of quads of one of their batches, drawn again within a change since it reaches it. Where the batch shares
    /// the full shader among several textures, a run of one texture and one kind is drawn by the program of its kind,
    /// with the texture of its slot in the batch alone.
    struct Redraw {
      int change = 0;
      int batch = 0;
      int firstQuad = 0;
      int quadCount = 0;
      Program program = Program::Mixed;
      uint8_t slot = 0;
    };
    /// By change.
    std::vector<Redraw> redraws;
    /// Where the kept picture need not be copied to the screen, since opaque quads drawn after it in the frame hide it
    /// there: the largest first.
    std::array<Rect, tuning::kMostOccluders> uncopied{};
    int uncopiedCount = 0;

    std::span<const Rect> Changes() const { return std::span(changes).first(changeCount); }
    std::span<const Rect> Uncopied() const { return std::span(uncopied).first(uncopiedCount); }
  };

  /// The last pieces of the frame, drawn after all that moves, where they have stayed as they were for a while. A
  /// renderer may draw them once into a clear picture of the screen and lay that over the frame in a few places,
  /// instead of drawing their layers each frame.
  struct Front {
    bool still = false;
    /// Its first quad and batch.
    int quads = 0;
    int batches = 0;
    /// Changes whenever its pieces do, and differs from that of any other list.
    uint64_t generation = 0;
    /// Whether it is as it was in the frame before, which kept it too.
    bool kept = false;
    /// Where it is laid over the frame, on the canvas; together they hold all of its quads.
    std::array<Rect, tuning::kMostFrontLaid> places{};
    int placeCount = 0;
    /// The pieces it holds, and the area of its places, made to overlap nowhere.
    size_t pieces = 0;
    float laid = 0;

    std::span<const Rect> Places() const { return std::span(places).first(placeCount); }
  };

  /// One draw call.
  struct Batch {
    int firstQuad = 0;
    int quadCount = 0;
    int textureCount = 0;
    std::array<std::shared_ptr<Texture>, kTextureSlots> textures;
    /// Dissolve or highlight. The other shadings mix freely within a batch.
    std::optional<Material> effect;
    Program program = Program::Mixed;
    /// Nothing behind it shows through, so it needs no blending.
    bool opaque = false;
    /// Drawn straight onto the screen, it need not be drawn over this part of the canvas, which what is drawn after it
    /// hides, and is drawn in `bands` bands around it within scissors; empty if it is drawn whole.
    Rect hidden{};
    uint8_t bands = 0;
  };

  /// Quads in a row that one cheap program can draw: what the stages of a frame weigh, hide, keep and gather.
  struct Piece {
    int firstQuad = 0;
    int quadCount = 0;
    Texture* texture = nullptr;
    Program program = Program::Solid;
    bool opaque = false;
    std::optional<Material> effect;
    /// On the canvas, roughly: it ranks the pieces.
    float area = 0;
    /// Wholly behind opaque quads; or some of its quads cut or folded there.
    bool hidden = false;
    bool cut = false;
    /// Where what it draws lets nothing behind show through, on the canvas, beyond its opaque quads; empty if nowhere.
    Rect cover{};
    /// Around its quads as they were made.
    Rect bounds{};
    uint64_t textureSerial = 0;
    /// Where all its quads were copied by memos, in a row, from the frame before's quads as made: the first of those.
    /// -1 where any of its quads was made anew. Matching needs then compare no vertex to know it is as it was there.
    int copiedFrom = -1;
    /// Nothing more joins it.
    bool closed = false;
    /// Seconds since it was first made as it is, as far as the frames before were looked at, up to
    /// `tuning::kLeastStillSeconds`.
    float still = 0;
    /// Seconds since it and every piece drawn after it were first made as they are, up to `tuning::kLeastFrontSeconds`.
    float tailStill = 0;

    /// Whether the two are drawn alike, wherever they lie; or would be, but for their opacity.
    bool Alike(const Piece& other, bool asOpaque = true) const {
      return textureSerial == other.textureSerial && program == other.program &&
             (!asOpaque || opaque == other.opaque) && effect == other.effect;
    }
  };

  /// A place on the canvas that a piece hides.
  struct PieceRect {
    size_t piece = 0;
    Rect hidden;
  };
  /// What a caller's quads of one `Add` were made from in a frame, and where they went. Given again in the next frame
  /// with the same quads drawn alike, the list copies the vertices that it made then instead of making them again.
  class Memo {
   public:
    /// Tells that the quads differ from those last added with it.
    void Forget() { frame = 0; }

   private:
    friend class DrawList;
    /// The frame the quads went into, of all lists'; 0 for none.
    uint64_t frame = 0;
    int firstQuad = 0;
    int quadCount = 0;
    Texture* texture = nullptr;
    Affine transform;
    Color tint{0};
    Material material;
    std::array<float, 3> detail{};
    bool opaque = false;
    Rect clip;
    /// Around the quads made.
    Rect bounds;
    /// What they cover on the screen, summed in their order.
    float area = 0;
    /// Whether the quads went into one piece one after the other, none large, and all opaque or none; and which.
    bool together = false;
    bool opaqueQuads = false;
    /// The quads given, kept only where the build checks that a memo is given the quads last added with it.
    std::vector<Quad> given;
  };

  /// Empties the list for a frame that shows this much of the canvas, comes `seconds` after the frame before (by
  /// default, a frame of a screen that shows 60 a second), and may take so many draw calls.
  void Begin(const Rect& visibleCanvas, float seconds = 1 / 60.0f, int mostCalls = tuning::kMostFrameCalls);
  /// What follows is cut to this part of the canvas.
  void SetClip(const Rect& area);
  const Rect& Clip() const { return clip; }
  /// `transform` takes the quads to the canvas, and `tint` multiplies their colours. No texture draws plain colour.
  /// `opaque` tells that the texture has no see-through pixel.
  /// Given a memo, the quads must be those last added with it unless it is told to forget them.
  void Add(Texture* texture, std::span<const Quad> quads, const Affine& transform, const Color& tint,
           const Material& material = {}, bool opaque = false, Memo* memo = nullptr);
  /// Adds each quad, already on the canvas, as an `Add` of it alone with its tint would: for many small pictures of one
  /// texture and shading that each lie and fade on their own, as an emitter's, without the cost of an `Add` for each.
  void AddEach(Texture* texture, std::span<const Quad> quads, std::span<const Color> tints,
               const Material& material = {});
  /// Tells that what the last `Add` drew lets nothing behind it show through over this part of the canvas, as the
  /// middle of a round picture. Only pictures drawn plain or greyed, at full alpha, hide anything. The largest part
  /// told is the piece's cover, which the list weighs most with; one told `beyond` it, as what reaches out of the
  /// middle of a round picture, only hides what lies behind.
  void Hide(const Rect& area, bool beyond = false);
  /// The same for shapes held as a distance field.
  void AddField(Texture& field, std::span<const Quad> quads, const Affine& transform, const Color& tint,
                const FieldEdge& edge, Memo* memo = nullptr);

  /// Gathers the frame into draw calls, and plans the steps of the renderer that draws it.
  void End();

  /// Tells the list of the renderer that draws the frames that follow, for the steps that `End` plans. Until told
  /// again, the list takes it that the renderer did each frame's steps.
  void DrawOn(const RendererState& renderer) { drawer = renderer; }
  /// Plans the ended frame's steps again, for this renderer.
  void PlanAgain(const RendererState& renderer) {
    drawer = renderer;
    PlanSteps();
  }
  /// Once the list has ended: what its renderer does for the frame, in order.
  const FrameSteps& Planned() const { return steps; }

  /// Once the list has ended: the calls that a renderer which drew the frame before makes.
  int DrawCalls() const;
  const Backdrop& KeptBackdrop() const { return backdrop; }
  const Front& KeptFront() const { return front; }
  /// The canvas area that the quads cover, counting each overlap again, over the visible canvas's: how many times the
  /// graphics chip shades each pixel of the screen.
  double Overdraw() const;
  const Rect& VisibleCanvas() const { return canvas; }
  /// Four to a quad, on the canvas: as drawn once the list has ended, and as made until then.
  std::span<const Vertex> Vertices() const { return ended ? thisFrame.drawn : thisFrame.made; }
  std::span<const Batch> Batches() const { return thisFrame.batches; }

 private:
  void PlanSteps() {
    steps.Plan(*this, drawer);
    drawer.pictures = steps.Leaves();
  }

  RendererState drawer;
  FrameSteps steps;
  struct Brush;

  static Brush PlainBrush(Texture* texture, const Color& tint, const Material& material, bool opaque);
  void Paint(const Brush& brush, std::span<const Quad> quads, const Affine& transform);
  /// Paints a quad on the canvas, cut to the clip.
  void PaintPlaced(const Brush& brush, const Quad& quad);
  /// Copies the quads that the memo's `Add` made in the frame before, if it was drawn alike; or tells that it was not.
  bool Recall(const Brush& brush, const Affine& transform, const Material& material, const Memo& memo);
  /// Paints the quads, or copies them from the frame before if the memo tells that they were made alike, and notes in
  /// the memo what they were made from.
  void PaintRemembered(const Brush& brush, std::span<const Quad> quads, const Affine& transform,
                       const Material& material, Memo* memo);
  void EmitClipped(const Brush& brush, const Quad& quad);
  /// `bounds` are the quad's.
  void Emit(const Brush& brush, const Quad& quad, const Rect& bounds);
  /// Counts a quad just made in the piece that it joins. `bounds` are its.
  void Place(const Brush& brush, bool opaque, int quad, const Rect& bounds);
  /// Whether a quad drawn so may join the piece.
  static bool Joins(const Piece& last, const Brush& brush, bool opaque);
  Piece& NewPiece(const Brush& brush, bool opaque, int quad);
  void FindFrontBatch();
  /// Takes the last frame's quads as drawn, its batches and what hiding found of its pieces, for a frame made just as
  /// it was.
  void DrawAsLast();
  /// Drops what opaque quads hide: of the pieces after the backdrop, and of the backdrop's where it is drawn again,
  /// whole or only where it changed. Finds where the kept picture need not be copied.
  void HideAll(const BackdropEnd& end);
  /// What finding bands reads of the gathered frame.
  BandFrame BandsOfThisFrame();

  Rect canvas;
  /// This frame's, of all lists' frames, and the frame before's with its canvas.
  uint64_t frame = 0, frameBefore = 0;
  Rect canvasBefore{};
  /// Whether the two are alike bit for bit.
  bool canvasAsBefore = false;
  /// The area of a quad that makes its picture a piece of its own.
  float leastApartArea = 0;
  int mostCalls = tuning::kMostFrameCalls;
  /// Since the frame before.
  float seconds = 0;
  /// Since the kept backdrop last gave pieces back, up to the frame before, up to `tuning::kLeastStillSeconds`.
  float secondsSinceGivenBack = tuning::kLeastStillSeconds;
  /// What the `Add` being painted has made so far.
  struct Painted {
    /// The pieces when it began.
    size_t firstPiece = 0;
    /// Whether any of its quads is large.
    bool large = false;
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())};
    int opaqueQuads = 0;
  };
  Painted painted;
  /// The quads there were when the last `Add` began.
  size_t addedFrom = 0;
  Rect clip;
  /// The clip without the sides that the screen's edge cuts for free.
  Rect cut;
  std::vector<float> areas;
  /// How many of the largest pieces had a call of their own in the last frame that needed to choose.
  int mostAlone = 0;
  std::vector<Rect> occluders;
  /// Looked at from the back, the pieces at which the largest place that what is drawn after them hides, a unit inside,
  /// grew, and what it grew to: it is that for the pieces before each.
  std::vector<PieceRect> behind;
  /// The parts beyond its cover that pieces were told they hide, in the order of the pieces.
  std::vector<PieceRect> moreCovers;
  /// The first piece after the backdrop, and the first it took in since the frame before.
  size_t afterBackdrop = 0, grownFrom = 0;
  Backdrop backdrop;
  Front front;
  /// The first piece of the front, or the number of pieces if there is none.
  size_t frontFrom = 0;
  /// How many pieces the last frame kept; 0 if none.
  size_t lastKept = 0;
  /// What a frame made. The last frame's is what this one is weighed against, and where nothing changed, it is drawn
  /// again as it was; `Begin` swaps the two.
  struct FrameRecord {
    /// The canvas it showed.
    Rect canvas{};
    /// Its quads as they were made, which the next frame is matched with; and as they were drawn, once hiding cut or
    /// folded some and gathering gave them their texture slots.
    std::vector<Vertex> made, drawn;
    /// Each quad's, on the screen, as made.
    std::vector<float> quadAreas;
    std::vector<Piece> pieces;
    std::vector<Batch> batches;
    /// The first piece of each batch.
    std::vector<size_t> batchPieces;
    /// By batch and slot, the textures that its batches held, once the frame after it began.
    std::vector<std::array<Texture*, kTextureSlots>> textures;
  };
  FrameRecord thisFrame, lastFrame;
  bool ended = false;
};

}  // namespace pellor
