#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/text/distance_field.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace pellor {

/// One font file. Its measures are in ems, y up from the baseline.
class Font {
 public:
  /// Throws, naming the file, when it is not a font. A face whose letters are small for its em is given a `scale`
  /// above 1, by which all its measures grow.
  explicit Font(const std::filesystem::path& file, float scale = 1);

  const std::filesystem::path& File() const { return file; }
  bool Has(char32_t character) const;
  std::vector<Segment> Outline(uint32_t glyph) const;
  /// The height at which a line of this font looks centred: half way up its capitals.
  float Middle() const { return middle; }

  hb_font_t* Shaper() const { return shaper.get(); }
  /// From the shaper's units.
  float ToEms(float units) const;

 private:
  template <class T, class Result>
  using Handle = std::unique_ptr<T, Result (*)(T*)>;

  std::filesystem::path file;
  float scale = 1;
  Handle<FT_LibraryRec_, int> library;
  Handle<FT_FaceRec_, int> face;
  Handle<hb_font_t, void> shaper;
  float middle = 0;
};

}  // namespace pellor
