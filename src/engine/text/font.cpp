/*
 * Opens one font file twice over: FreeType looks up characters and gives outlines, while HarfBuzz
 * provides the shaper handed to callers. Outlines are loaded in the font's own units and run
 * through Pen, which scales them to ems and flattens their curves. The constructor itself uses
 * that path to measure the capital H, so the face has to be open by then.
 */
#include "engine/text/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace pellor {
namespace {

/// How far, in ems, a straight piece may stray from the curve it stands for.
constexpr float kFlatness = 0.001f;
constexpr float kUsualCapitalHeight = 0.7f;

/// Follows FreeType along a glyph's contours, breaking curves into straight pieces.
struct Pen {
  static Pen& Of(void* user) { return *static_cast<Pen*>(user); }

  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }
  int MoveTo(Vec2 point) {
    at = point;
    return 0;
  }
  int LineTo(Vec2 point) {
    // Pieces of no length are left out, so each segment has a direction.
    if (point != at) segments.push_back({at, point});
    return MoveTo(point);
  }
  int CurveTo(Vec2 first, Vec2 second, Vec2 end) {
    const Vec2 start = at;
    // The control points' second differences bound how far the curve strays from its chords, an
    // error that falls with the square of the step count. A bend of 0.12 gives sqrt(0.09 / 0.001),
    // about 9.5, so 10 steps. A straight, evenly spaced curve gives 0 and becomes one line.
    const float bend = std::max(glm::length(start - first * 2.0f + second), glm::length(first - second * 2.0f + end));
    const int steps = static_cast<int>(std::ceil(std::sqrt(bend * 0.75f / kFlatness)));
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Vec2 between = Lerp(first, second, t);
      LineTo(Lerp(Lerp(Lerp(start, first, t), between, t), Lerp(between, Lerp(second, end, t), t), t));
    }
    // The end is taken as given, not computed, so rounding opens no gap in the contour.
    return LineTo(end);
  }

  float emsPerUnit;
  Vec2 at{0};
  std::vector<Segment> segments;
};

constexpr FT_Outline_Funcs kPenMoves = {
    .move_to = [](const FT_Vector* to, void* user) { return Pen::Of(user).MoveTo(Pen::Of(user).Point(to)); },
    .line_to = [](const FT_Vector* to, void* user) { return Pen::Of(user).LineTo(Pen::Of(user).Point(to)); },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
          Pen& pen = Pen::Of(user);
          const Vec2 pull = pen.Point(control), end = pen.Point(to);
          // The same quadratic curve as a cubic: each control point lies a third of the way from
          // the single one to an end.
          return pen.CurveTo(Lerp(pull, pen.at, 1 / 3.0f), Lerp(pull, end, 1 / 3.0f), end);
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
          Pen& pen = Pen::Of(user);
          return pen.CurveTo(pen.Point(first), pen.Point(second), pen.Point(to));
        },
};

}  // namespace

Font::Font(const std::filesystem::path& file, float scale)
    : file(file),
      scale(scale),
      library(nullptr, FT_Done_FreeType),
      face(nullptr, FT_Done_Face),
      shaper(nullptr, hb_font_destroy) {
  FT_Library newLibrary = nullptr;
  FT_Face newFace = nullptr;
  const bool opened = FT_Init_FreeType(&newLibrary) == 0 && FT_New_Face(newLibrary, file.c_str(), 0, &newFace) == 0;
  // Both are handed over before the throw below, so a failure halfway still frees what was opened.
  library.reset(newLibrary);
  face.reset(newFace);
  if (!opened || !FT_IS_SCALABLE(face)) throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));

  // The blob and the face may be released when the constructor ends, because the HarfBuzz font
  // keeps its own references.
  const Handle<hb_blob_t, void> bytes(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
  const Handle<hb_face_t, void> tables(hb_face_create(bytes.get(), 0), hb_face_destroy);
  shaper.reset(hb_font_create(tables.get()));

  // Measured rather than read: the tables of many fonts are careless about it.
  float capitalHeight = 0;
  // Looking at `to` alone is enough, as each corner of a closed contour ends some segment.
  for (const Segment& segment : Outline(FT_Get_Char_Index(face.get(), 'H'))) {
    capitalHeight = std::max(capitalHeight, segment.to.y);
  }
  middle = (capitalHeight > 0 ? capitalHeight : kUsualCapitalHeight) / 2;
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face.get(), character) != 0; }

std::vector<Segment> Font::Outline(uint32_t glyph) const {
  Pen pen{ToEms(1)};
  // A glyph that fails to load gives an empty outline, just as a space does.
  if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_SCALE) == 0) {
    FT_Outline_Decompose(&face->glyph->outline, &kPenMoves, &pen);
  }
  return std::move(pen.segments);
}

// The shaper is left at its default scale, the font's own units: 500 units of 1000 at a scale of
// 1.2 are 0.6 em.
float Font::ToEms(float units) const { return units * scale / face->units_per_EM; }

}  // namespace pellor
