#pragma once

// The values that trade the processor's work against the graphics chip's, and video memory against both, for the game
// and for the bake that prepares its pictures. Each has its unit, why it has its value, and what moving it does.
//
// Units. A canvas unit is a pixel of the 1080 x 1920 screen that the costs were weighed on; a screen is the canvas's
// whole area; "a picture's pixels" are those of the picture as baked, which the bake draws at one to a canvas unit
// unless a drawing sets its own density. Counts are per frame unless they say otherwise.
//
// It includes only the standard library, so that the bake, which links no folder of the game, can read it. The bake
// keys its cache of what it finds in each picture by the values it reads, so moving one of them finds it all again.

#include <array>
#include <cstddef>
#include <cstdint>

namespace pellor::tuning {

// ---- What a quad costs ----

/// What a quad costs the processor each frame, in canvas units: the pixels that the graphics chip could shade in the
/// time it takes to make, gather and send it. Weighed by `Picture` to draw a picture by a fan of more quads only where
/// the pixels they leave unshaded pay for them. Raised, pictures are drawn over fewer, larger quads.
inline constexpr float kQuadCostPixels = 1024;
/// The same, in a picture's own pixels, for the one fan the bake finds for a picture drawn at any size: a quarter of
/// the game's, as for the picture drawn twice its size each way. The bake does not know how large it is drawn, so it
/// offers a fan that errs on the fine side, and the game weighs it at the full cost where it draws it. Made equal to
/// the game's, the bake would keep a fan for far fewer pictures, which would then be shaded over their rectangles.
inline constexpr double kBakedFanQuadPixels = kQuadCostPixels / 4.0;
/// The same for the tight fans of a picture drawn close: the game's cost for the picture drawn an eighth, a quarter,
/// half, once, twice and four times its size each way, for the larger it is drawn, the fewer of its own pixels a quad
/// costs. The game takes the one that pays best at the size it draws the picture. Each more is one more fan a picture
/// may carry in its catalogue entry.
inline constexpr std::array<double, 6> kCloseFanQuadPixels{kQuadCostPixels * 64.0, kQuadCostPixels * 16.0,
                                                           kQuadCostPixels * 4.0,  kQuadCostPixels * 1.0,
                                                           kQuadCostPixels / 4.0,  kQuadCostPixels / 16.0};

// ---- Where a picture holds colour (the bake) ----

/// In a picture's pixels: the cells that its coloured parts are first found in, before they are tightened. Smaller
/// finds tighter parts in more quads.
inline constexpr int kDrawnPartsCell = 32;
/// The most rectangles a picture's coloured parts are told in; past that the cells are doubled. More saves pixels and
/// costs a quad each.
inline constexpr size_t kMostDrawnParts = 48;
/// In a picture's pixels: what several coloured parts, and a fan, must save over one rectangle around them, and the
/// rectangles, for their quads to be kept. Lowered, small pictures are drawn over more quads that save little.
inline constexpr int64_t kLeastPartsSaving = 128 * 128;
/// A fan is kept only where it shades no more than this share of the rectangles' pixels, quads' cost included.
inline constexpr double kMostFanShare = 7 / 8.0;
/// The same for a fan drawn close, whose every pixel saved is several on the screen.
inline constexpr double kMostCloseFanShare = 15 / 16.0;
/// The turn about a picture's centre is measured in this many equal sectors, which a fan then joins where that pays.
/// More finds tighter fans, and costs the bake time.
inline constexpr int kFanSectors = 192;
/// No fan's piece spans more sectors, so that a triangle's chord stays close to the colour at both its ends.
inline constexpr int kWidestFanSector = kFanSectors / 8;

// ---- Filtering: how far a pixel's colour reaches ----
//
// The shaders lean half a mipmap level to the sharper (shader.cpp), and pictures are filtered through the nearest
// level. Every value here follows from that: moving the lean moves them all.

/// In a picture's pixels: how far the filtering of its mipmaps may reach past a pixel with colour, for the picture
/// shrunk to no less than `kMostSolidShrink`. The coloured parts and the solid parts are found with this margin.
/// Raised, both shrink; lowered, a picture drawn small may lose the rim of its colour.
inline constexpr int kMipmapReach = 8;
/// A picture's solid part hides what is behind it only where the picture is shrunk to no less than this part of its
/// size each way: shrunk further, its mipmaps' filtering reaches past `kMipmapReach`, and see-through pixels would
/// bleed into a part told to hide.
inline constexpr float kMostSolidShrink = 4;
/// In a picture's pixels: how far the two finest levels of mipmaps reach past a pixel with colour. A texel of the
/// second level is two of the first, and its filtering takes in its neighbour. The bake finds the tight fans of a
/// picture drawn close with this margin.
inline constexpr int kCloseReach = 3;
/// Drawn with no more of its texels to a pixel of the screen than this, a picture samples only the two finest levels of
/// its mipmaps, and may be drawn by a fan found with `kCloseReach`. Raised past what the lean allows, a picture's edge
/// would be cut off.
inline constexpr float kCloseTexelsPerPixel = 2.5f;
/// In a picture's pixels: the clear border around each picture in an atlas, which keeps the first two levels of its
/// mipmaps from taking in its neighbours. Changes every atlas's layout.
inline constexpr int kAtlasBorder = 4;

// ---- Solid parts (the bake) ----

/// In a picture's pixels: the least width and height of a solid part worth telling the list, which hides what lies
/// behind it. Smaller parts cost the processor more each frame than they save the graphics chip.
inline constexpr int kLeastSolidSide = 200;

// ---- Pictures drawn turned, and text (the game) ----

/// The most pieces a turned picture is cut into; past that it is drawn over one rectangle around its coloured parts.
inline constexpr size_t kMostTurnedPieces = 64;
/// Text whose em is at least this many pixels draws each coat over the part of a glyph's quad that it can shade; text
/// drawn smaller is drawn over whole quads, for the pixels saved would not pay for the quads.
inline constexpr float kLeastTrimmedPixelsPerEm = 12;

// ---- Hiding what opaque pictures cover (the draw list) ----

/// Share of a screen: an opaque quad or a told part hides what lies behind it only from this size on. Lowered, the
/// processor weighs many small occluders each frame for few pixels.
inline constexpr float kLeastOccluder = 0.01f;
/// The largest occluders kept, of those at least `kLeastOccluder`. Each more is weighed against every quad behind it.
inline constexpr size_t kMostOccluders = 8;
/// The rectangles that a kept backdrop is copied to the screen in, around what hides it, at most. More leaves out more
/// hidden pixels and costs the processor more to work them out.
inline constexpr size_t kMostCopied = 32;

// ---- Gathering into draw calls (the draw list) ----

/// Pieces are gathered until there are no more draw calls than this, unless effects need more. Fewer calls shade more
/// pixels through the full shader; more cost the processor and the driver for each.
inline constexpr int kMostDrawCalls = 16;
/// The calls a frame may take in all, a kept backdrop drawn again where it changed included. A frame takes at least
/// one more than its batches.
inline constexpr int kMostFrameCalls = 40;
/// Share of a screen: a picture with a quad this large or larger is a piece of its own, so that the backdrop may end
/// just before or after it. Lowered, more pieces are made and weighed.
inline constexpr float kLeastApart = 0.1f;
/// Share of a screen, a frame: a batch drawn straight onto the screen is drawn around what is drawn after it hides only
/// where that saves this much, and as much again for each call that it adds past the first.
inline constexpr float kLeastBandSaving = 0.02f;

// ---- Keeping the backdrop and the front (the draw list) ----

/// Screens of pixels a frame: a backdrop is first kept only if that saves this much, since it costs a picture of the
/// screen in video memory and drawing it once whole. Lowered, screens that change often keep and give up pictures.
inline constexpr float kLeastBackdropSaving = 0.5f;
/// Screens of pixels a frame: a kept backdrop gives way to another only if that saves this much more. Lowered, the
/// backdrop's end moves back and forth between two nearly equal places, and is drawn whole each time.
inline constexpr float kLeastBackdropGain = 0.25f;
/// The parts of a kept backdrop that are drawn again in a frame, at most; past that, changes are joined.
inline constexpr size_t kMostBackdropChanges = 6;
/// The places where the backdrop may end that are weighed, at most. Each costs the processor a pass over the changes.
inline constexpr int kMostBackdropEnds = 8;
/// Seconds. For so long after the kept backdrop gave pieces back, a piece must have stayed as it was for as long for it
/// to be taken in again: about a fifth of a second, longer than the pause between the steps of what moves in steps, as
/// a counter or a tile dropping into the rack, so that it is not taken in only to be given back. Twelve frames of a
/// screen that shows 60 a second reach it, and eleven fall short. Lowered, the backdrop takes in and gives back what
/// moves in steps, and is drawn again each time.
inline constexpr float kLeastStillSeconds = 0.19f;
/// Seconds. The last pieces of a frame are laid over it as a kept front only once they have stayed as they were for so
/// long, three frames of a screen that shows 60 a second, so that a front that changes every frame or two is not drawn
/// into its picture for nothing.
inline constexpr float kLeastFrontSeconds = 0.045f;
/// Screens of pixels a frame: the last pieces of a frame are laid over it as a kept front only where that saves this
/// much, for it costs a second picture of the screen.
inline constexpr float kLeastFrontSaving = 0.25f;
/// The places of a front, made to overlap nowhere, at most; past that, it is laid over the rectangle around them.
inline constexpr size_t kMostFrontPlaces = 64;
/// The places where a front is laid, at most, before those that cost least to join are joined. Each is a copy's quad.
inline constexpr size_t kMostFrontLaid = 16;

// ---- Video memory (the game) ----

/// Bytes: the pictures resident in video memory. Past it the longest unused give up their pixels, which are decoded
/// again when next drawn. Lowered, screens that come back decode their pictures again; raised, small devices run out.
inline constexpr size_t kResidentTextureBytes = size_t{120} << 20;

}  // namespace pellor::tuning
