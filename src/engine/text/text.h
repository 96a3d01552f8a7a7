#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/graphic.h"
#include "engine/text/text_format.h"

namespace pellor {

/// One drawn glyph in its node's space.
struct GlyphQuad {
  Quad quad;
  /// The middle of its advance, on the baseline.
  Vec2 origin{0};
  /// Counted in characters as shown, without tags.
  int character = 0;
  int line = 0;
};

/// UTF-8 text in logical order, shaped, wrapped and drawn from distance fields with the fonts' fallback chain. It is
/// laid out again only when the text, the format, the font or the box changes. A side of the box that is 0 sets no
/// limit. `color` tints the fill, except where a colour tag replaces it; outline and shadow take only its alpha.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view utf8);
  /// A font's address, or empty to follow `Fonts::SetDefault`. Characters that it lacks come from the other fonts.
  void SetFont(std::string_view address);
  /// The name of a preset: fill, outline and shadow. Empty is plain.
  void SetPreset(std::string_view name);

  /// At the full font size, padding included. With `wrap`, lines break at `maxWidth`.
  Vec2 PreferredSize(float maxWidth);
  /// For the node's present width.
  Vec2 PreferredSize();
  /// How many lines another text would take in this box, at the full font size.
  int CountLines(std::string_view utf8);
  int LineCount();
  int CharacterCount();
  /// Around the lines, in the node's space, before `modifyGlyphs`.
  Rect TextBounds();
  /// The fraction of `fontSize` that it would be drawn at with no `maxScale`: below 1 when it shrinks to fit.
  float NaturalScale();
  /// Whether it could not be shown whole in its box, even at `minScale`.
  bool IsCut();
  /// Whether its last line holds one word that the line above could have kept company.
  bool EndsOnLonelyWord();
  /// The character that each line begins with, counted as `CharactersOf` does; -1 for an empty line.
  const std::vector<int>& LineStarts();
  /// Lays the text out now, applies `fit`, and runs `modifyGlyphs` again.
  void Rebuild();

  void Draw(DrawList& list, const Placement& placement) override;

  TextFormat format;
  /// Negative shows all.
  int maxVisibleCharacters = -1;
  /// Runs on the glyphs after every layout, to bend or colour them.
  std::function<void(std::span<GlyphQuad>)> modifyGlyphs;

 protected:
  void Bind(Binder& bind) override;
  void OnEnable() override { KeepFitted(); }

 private:
  struct Layout;

  void LateUpdate() override { KeepFitted(); }
  void KeepFitted();
  /// 0 for none.
  float WidthLimit() const;
  /// Each does its work only when something it depends on has changed.
  const Layout& LayOut(Rect rect);
  void BuildMesh(const Rect& rect);

  std::string text;
  std::string fontAddress;
  std::string presetName;
  std::unique_ptr<Layout> layout;
  bool stale = true;
};

}  // namespace pellor
