/*
 * Keeps one cached layout per text and redoes it only when its inputs differ. Questions about the
 * laid-out text, per-frame fitting and drawing all pass through `LayOut`, which compares the
 * current font, format, room and line break rules with those of the cached block. `BuildMesh`
 * follows it and rebuilds the quads only if they are stale. Preferred sizes and line counts for
 * other texts bypass the cache and typeset on each call.
 */
#include "engine/text/text.h"

#include <limits>

#include "engine/layout/binder.h"
#include "engine/text/fonts.h"
#include "engine/text/shaping.h"
#include "engine/text/text_mesh.h"

namespace pellor {
namespace {

// Infinity equals itself, so an unlimited side does not look like a change of room.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A node's size is worked out from its anchors, and need not read back exactly as it was set.
constexpr float kSizeTolerance = 0.005f;

bool FitsAlong(TextFit fit, int axis) {
  return fit == TextFit::Both || fit == (axis ? TextFit::Height : TextFit::Width);
}

// A length of 100 with padding 30 leaves 70, and 20 leaves 0, but a length of 0 means no limit.
float RoomWithin(float length, float padding) { return length > 0 ? std::max(length - padding, 0.0f) : kUnlimited; }

TextBlock TypesetIn(const Font* font, std::string_view utf8, const TextFormat& format, Vec2 room) {
  return font ? Typeset(utf8, format, *font, room) : TextBlock();
}

// Takes the format by value, so forbidding shrinkage here leaves the text's own format alone.
// Without `wrap`, `maxWidth` is ignored.
TextBlock TypesetAtFullSize(const Font* font, std::string_view utf8, TextFormat format, float maxWidth) {
  format.minScale = 1;
  const float width = format.wrap ? RoomWithin(maxWidth, format.padding.Total().x) : kUnlimited;
  return TypesetIn(font, utf8, format, {width, kUnlimited});
}

}  // namespace

PELLOR_COMPONENT(Text);

/// The text as last laid out, and what that depended on.
struct Text::Layout {
  Rect Bounds() const {
    // The same fraction of box and block is made to meet: with a gravity of 0.5, a block 80 wide
    // in a padded box from 0 to 200 runs from 60 to 140.
    const Vec2 corner = rect.Inset(format.padding).At(block.gravity) - block.size * block.gravity;
    return {corner, corner + block.size};
  }

  const Font* font = nullptr;
  int rules = 0;
  TextFormat format;
  Vec2 room{0};
  TextBlock block;
  float naturalScale = 1;
  Rect rect;
  TextMesh mesh;
  bool meshStale = true;
};

Text::Text() : layout(std::make_unique<Layout>()) {}

// Defined here because `Layout` is complete only in this file, and `unique_ptr` needs that to
// delete it.
Text::~Text() = default;

void Text::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind("text", text);
  bind("font", fontAddress);
  bind("preset", presetName);
  BIND(format.fontSize, format.minScale, format.maxScale, format.align, format.verticalAlign, format.fit, format.wrap,
       format.markup, format.rightToLeft, format.characterSpacing, format.lineSpacing, format.padding);
  // The text may have been replaced without `SetText`. A new layout also renews the mesh, which
  // picks up a new preset.
  stale = true;
}

void Text::SetText(std::string_view utf8) {
  if (text == utf8) return;
  text = utf8;
  stale = true;
  KeepFitted();
}

// Needs no stale mark, as `LayOut` looks the font up each time and compares it.
void Text::SetFont(std::string_view address) { fontAddress = address; }

void Text::SetPreset(std::string_view name) {
  if (presetName == name) return;
  presetName = name;
  // A preset changes only how glyphs are drawn, so the line breaks can stay.
  layout->meshStale = true;
}

Vec2 Text::PreferredSize(float maxWidth) {
  return TypesetAtFullSize(Fonts::Find(fontAddress), text, format, maxWidth).size + format.padding.Total();
}

Vec2 Text::PreferredSize() { return PreferredSize(WidthLimit()); }

int Text::CountLines(std::string_view utf8) {
  return TypesetAtFullSize(Fonts::Find(fontAddress), utf8, format, WidthLimit()).lineCount;
}

// Like the other questions below, this may lay the text out and, with `fit`, resize the node.
int Text::LineCount() { return LayOut(node->LocalRect()).block.lineCount; }

int Text::CharacterCount() { return LayOut(node->LocalRect()).block.characterCount; }

Rect Text::TextBounds() { return LayOut(node->LocalRect()).Bounds(); }

float Text::NaturalScale() { return LayOut(node->LocalRect()).naturalScale; }

bool Text::IsCut() { return LayOut(node->LocalRect()).block.cut; }

bool Text::EndsOnLonelyWord() { return LayOut(node->LocalRect()).block.lonelyLastWord; }

// The reference points into the cached block, so the next layout may change what it holds.
const std::vector<int>& Text::LineStarts() { return LayOut(node->LocalRect()).block.lineStarts; }

void Text::Rebuild() {
  // Forced, because nothing notices when `modifyGlyphs` or what it reads has changed.
  layout->meshStale = true;
  BuildMesh(node->LocalRect());
}

void Text::Draw(DrawList& list, const Placement& placement) {
  BuildMesh(placement.rect);
  // Tint and character limit are applied at drawing, so fading or revealing a text needs no new
  // mesh.
  layout->mesh.Draw(list, placement.toCanvas, WithAlpha(color, color.a * placement.alpha), maxVisibleCharacters);
}

void Text::KeepFitted() {
  // The text may be set before there is a node. Without `fit`, layout waits until something asks
  // for it.
  if (node && format.fit != TextFit::None) LayOut(node->LocalRect());
}

float Text::WidthLimit() const { return FitsAlong(format.fit, 0) ? 0 : node->Size().x; }

const Text::Layout& Text::LayOut(Rect rect) {
  const Font* font = Fonts::Find(fontAddress);
  const Vec2 padding = format.padding.Total();
  Vec2 room(kUnlimited);
  for (int axis : {0, 1}) {
    // A fitted side stays unlimited, so resizing the node below cannot change the room and set off
    // another layout.
    if (!FitsAlong(format.fit, axis)) room[axis] = RoomWithin(rect.Size()[axis], padding[axis]);
  }
  const int rules = LineBreakRulesVersion();
  // The exchange must stand first: behind another condition that held, it would be skipped and
  // leave `stale` set.
  if (std::exchange(stale, false) || font != layout->font || format != layout->format || room != layout->room ||
      rules != layout->rules) {
    layout->font = font;
    layout->rules = rules;
    layout->format = format;
    layout->room = room;
    TextFormat natural = format;
    natural.maxScale = 1;
    layout->block = TypesetIn(font, text, natural, room);
    layout->naturalScale = layout->block.scale;
    // With a natural scale of 0.8, a `maxScale` of 0.6 needs a second pass, while 0.9 keeps the
    // first block.
    if (format.maxScale < layout->block.scale) layout->block = TypesetIn(font, text, format, room);
    layout->meshStale = true;
  }

  Vec2 fitted = rect.Size();
  for (int axis : {0, 1}) {
    if (FitsAlong(format.fit, axis)) fitted[axis] = layout->block.size[axis] + padding[axis];
  }
  if (glm::distance(fitted, rect.Size()) > kSizeTolerance) {
    node->SetSize(fitted);
    // Read back, since the new size moves the node's edges and `Bounds` places the block by them.
    rect = node->LocalRect();
  }
  // A box that moved with the same room keeps its block and renews only the mesh.
  layout->meshStale |= std::exchange(layout->rect, rect) != rect;
  return *layout;
}

void Text::BuildMesh(const Rect& rect) {
  // Must come before the check, as it may mark the mesh stale.
  LayOut(rect);
  if (!std::exchange(layout->meshStale, false)) return;
  layout->mesh.Build(layout->block, layout->Bounds().min, format.fontSize, TextPreset::Named(presetName), modifyGlyphs);
}

}  // namespace pellor
