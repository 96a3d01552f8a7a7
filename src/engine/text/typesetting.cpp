#include "engine/text/typesetting.h"

#include <unicode/ubidi.h>

#include <functional>

#include "engine/text/font.h"
#include "engine/text/shaping.h"

namespace pellor {
namespace {

/// In ems.
constexpr float kLineHeight = 1.2f;
/// Added between lines of a script that stacks marks.
constexpr float kTallLineGap = 0.2f;
/// Forgives rounding when a box was sized from the text itself.
constexpr float kSlack = 0.01f;
constexpr float kSmallestScale = 0.05f;
constexpr int kShrinkSteps = 7;
constexpr int kBalanceSteps = 10;
/// A paragraph of up to this many lines is a prompt, a caption or a button, and reads best with its lines of a length.
/// Longer text keeps its lines full.
constexpr size_t kMostEvenedLines = 3;

struct Line {
  /// Without the spaces at which it was wrapped.
  std::span<const Cluster> clusters;
  float width = 0;
  /// The largest font size on it.
  float size = 0;
  /// From the top of the text down to its own.
  float top = 0;
  bool splitsWord = false;
  bool ellipsis = false;

  float Bottom() const { return top + size * kLineHeight; }
  /// The space above the first line and below the last may stick out of a box.
  float HeightNeeded() const { return Bottom() - size * (kLineHeight - 1); }
};

float WidthOf(std::span<const Cluster> clusters) {
  float width = clusters.empty() ? 0 : -clusters.back().spacing;
  for (const Cluster& cluster : clusters) width += cluster.advance;
  return width;
}

std::span<const Cluster> WithoutTrailingSpaces(std::span<const Cluster> clusters) {
  while (!clusters.empty() && clusters.back().kind == Cluster::Kind::Space)
    clusters = clusters.first(clusters.size() - 1);
  return clusters;
}

/// How many clusters fit in a width. Spaces always do, since they may hang over the end.
size_t CountFitting(std::span<const Cluster> clusters, float width) {
  size_t count = 0;
  for (const Cluster& cluster : clusters) {
    width -= cluster.advance;
    if (cluster.kind == Cluster::Kind::Ink && width + cluster.spacing < -kSlack) break;
    ++count;
  }
  return count;
}

/// The indices of the clusters from left to right.
std::vector<int> VisualOrder(std::span<const Cluster> clusters) {
  std::vector<UBiDiLevel> levels;
  for (const Cluster& cluster : clusters) levels.push_back(cluster.level);
  std::vector<int> order(levels.size());
  ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
  return order;
}

/// How far a line's baseline lies below its middle, going by the font that most of it is set in.
float BaselineDrop(const Line& line) {
  const Font* commonest = nullptr;
  int lead = 0;
  for (const Cluster& cluster : line.clusters) {
    if (cluster.kind != Cluster::Kind::Ink) continue;
    if (lead == 0) commonest = cluster.font;
    lead += cluster.font == commonest ? 1 : -1;
  }
  return commonest ? commonest->Middle() * line.size : 0;
}

/// Works at the full font size throughout: drawing a text smaller is giving it more room.
class Typesetter {
 public:
  Typesetter(std::string_view utf8, const TextFormat& format, const Font& font)
      : format(format), font(font), text(Shape(utf8, format, font)) {}

  TextBlock Run(Vec2 room) && {
    if (!text.clusters.empty()) ShrinkInto(room);
    block.characterCount = text.characterCount;
    block.lineCount = static_cast<int>(lines.size());
    block.cut =
        tooTall || std::ranges::any_of(lines, [](const Line& line) { return line.splitsWord || line.ellipsis; });
    block.lonelyLastWord = lonelyLastWord;
    block.gravity = Gravity();
    for (const Line& line : lines) block.lineStarts.push_back(line.clusters.empty() ? -1 : line.clusters[0].character);
    for (const Line& line : lines) block.size = {std::max(block.size.x, line.width), line.Bottom()};
    for (int index = 0; index < block.lineCount; ++index) PlaceLine(index);
    block.size *= block.scale;
    std::ranges::stable_sort(block.glyphs, {}, &PlacedGlyph::character);
    return std::move(block);
  }

 private:
  /// Finds the largest scale at which no word is split. Only at the smallest are words split, and then lines cut short.
  void ShrinkInto(Vec2 room) {
    const float most = std::clamp(format.maxScale, kSmallestScale, 1.0f);
    block.scale = most;
    if (BreakLines(room / most)) return;
    block.scale = std::clamp(format.minScale, kSmallestScale, most);
    if (!BreakLines(room / block.scale)) return Truncate(room / block.scale);
    float tooLarge = most;
    for (int step = 0; step < kShrinkSteps; ++step) {
      const float scale = (block.scale + tooLarge) / 2;
      (BreakLines(room / scale) ? block.scale : tooLarge) = scale;
    }
    BreakLines(room / block.scale);
  }

  /// Tells whether the lines fit with every word whole.
  bool BreakLines(Vec2 room) {
    lines.clear();
    lonelyLastWord = false;
    for (auto start = text.clusters.begin();;) {
      const auto end = std::ranges::find(start, text.clusters.end(), Cluster::Kind::LineEnd, &Cluster::kind);
      BreakParagraph({start, end}, room.x);
      if (end == text.clusters.end()) break;
      start = end + 1;
    }
    return lines.back().HeightNeeded() <= room.y + kSlack && std::ranges::none_of(lines, [&](const Line& line) {
             return line.splitsWord || line.width > room.x + kSlack;
           });
  }

  struct Wrapped {
    std::span<const Cluster> clusters;
    bool splitsWord = false;
    /// It ends inside a coloured term that was longer than a line.
    bool splitsTerm = false;
  };

  void BreakParagraph(std::span<const Cluster> paragraph, float width) {
    std::vector<Wrapped> wrapped = Wrap(paragraph, width);
    if (wrapped.size() >= 2 && wrapped.size() <= kMostEvenedLines &&
        std::ranges::none_of(wrapped, &Wrapped::splitsWord)) {
      // Wrapping at the narrowest width that needs no more lines evens them out, instead of leaving the last short.
      wrapped = Narrowest(paragraph, width, wrapped);
    }
    if (wrapped.size() >= 2 && EndsLonely(wrapped, width)) {
      // A word alone on the last line reads as an afterthought: share the last two lines out evenly instead.
      const std::span<const Cluster> tail(wrapped[wrapped.size() - 2].clusters.begin(), paragraph.end());
      std::vector<Wrapped> balanced = Narrowest(tail, width, std::span(wrapped).last(2));
      if (!EndsLonely(balanced, width)) {
        wrapped.resize(wrapped.size() - 2);
        wrapped.insert(wrapped.end(), balanced.begin(), balanced.end());
      }
    }
    lonelyLastWord = wrapped.size() >= 2 && EndsLonely(wrapped, width);
    for (const Wrapped& line : wrapped) AddLine(line.clusters).splitsWord = line.splitsWord;
  }

  /// Each line takes as many words as fit, and a coloured term moves to the next line whole unless it is longer
  /// than a line.
  std::vector<Wrapped> Wrap(std::span<const Cluster> rest, float width) const {
    std::vector<Wrapped> wrapped;
    while (format.wrap) {
      const size_t fitting = std::max<size_t>(CountFitting(rest, width), 1);
      if (fitting >= rest.size()) break;
      size_t whole = LastBreak(rest, fitting, MayBreakBefore);
      const bool splitsTerm = whole == 0 && (whole = LastBreak(rest, fitting, &Cluster::mayStartLine)) > 0;
      const size_t taken = whole > 0 ? whole : fitting;
      wrapped.push_back({WithoutTrailingSpaces(rest.first(taken)), whole == 0, splitsTerm});
      rest = rest.subspan(taken);
    }
    wrapped.push_back({format.wrap ? WithoutTrailingSpaces(rest) : rest});
    return wrapped;
  }

  /// The last cluster, after the first and no later than `fitting`, before which a line may break; 0 for none.
  template <class Allows>
  static size_t LastBreak(std::span<const Cluster> clusters, size_t fitting, Allows allows) {
    size_t last = fitting;
    while (last > 0 && !std::invoke(allows, clusters[last])) --last;
    return last;
  }

  static bool MayBreakBefore(const Cluster& cluster) { return cluster.mayStartLine && !cluster.inTerm; }

  /// The wrapping at the narrowest width that takes no more lines than `full`, a wrapping of the same clusters within
  /// `width`, with every word whole and no more terms split.
  std::vector<Wrapped> Narrowest(std::span<const Cluster> clusters, float width, std::span<const Wrapped> full) const {
    const auto termsSplit = [](std::span<const Wrapped> wrapped) {
      return std::ranges::count_if(wrapped, &Wrapped::splitsTerm);
    };
    const size_t lineCount = full.size();
    const auto mostSplit = termsSplit(full);
    float fits = width, tooNarrow = 0;
    for (int step = 0; step < kBalanceSteps; ++step) {
      const float middle = (fits + tooNarrow) / 2;
      const std::vector<Wrapped> trial = Wrap(clusters, middle);
      const bool even = trial.size() <= lineCount && std::ranges::none_of(trial, &Wrapped::splitsWord) &&
                        termsSplit(trial) <= mostSplit;
      (even ? fits : tooNarrow) = middle;
    }
    return Wrap(clusters, fits);
  }

  /// Whether the last line holds one word while the line before it could give it one and still keep two.
  static bool EndsLonely(std::span<const Wrapped> wrapped, float width) {
    const std::span<const Cluster> last = wrapped.back().clusters, before = wrapped[wrapped.size() - 2].clusters;
    if (last.empty() || before.empty() || std::any_of(last.begin() + 1, last.end(), StartsWord)) return false;
    if (std::count_if(before.begin() + 1, before.end(), StartsWord) < 2) return false;
    const auto lastWord = std::find_if(before.rbegin(), before.rend(), StartsWord);
    return WidthOf({std::prev(lastWord.base()), last.end()}) <= width + kSlack;
  }

  static bool StartsWord(const Cluster& cluster) { return cluster.mayStartLine && cluster.kind == Cluster::Kind::Ink; }

  Line& AddLine(std::span<const Cluster> clusters) {
    Line line{.clusters = clusters, .width = WidthOf(clusters), .size = clusters.empty() ? format.fontSize : 0};
    for (const Cluster& cluster : clusters) line.size = std::max(line.size, cluster.size);
    if (!lines.empty()) {
      const float gap = std::ranges::any_of(clusters, &Cluster::tall) ? kTallLineGap * line.size : 0;
      line.top = lines.back().Bottom() + gap + format.lineSpacing;
    }
    return lines.emplace_back(line);
  }

  void Truncate(Vec2 room) {
    while (lines.size() > 1 && lines.back().HeightNeeded() > room.y + kSlack) {
      lines.pop_back();
      lines.back().ellipsis = true;
    }
    tooTall = lines.back().HeightNeeded() > room.y + kSlack;
    ellipsis = Shape("...", format, font);
    const float ellipsisWidth = WidthOf(ellipsis.clusters);
    for (Line& line : lines) {
      line.ellipsis |= line.width > room.x + kSlack;
      if (!line.ellipsis) continue;
      line.clusters = WithoutTrailingSpaces(line.clusters.first(CountFitting(line.clusters, room.x - ellipsisWidth)));
      line.width = WidthOf(line.clusters) + ellipsisWidth;
    }
  }

  Vec2 Gravity() const {
    const float across = static_cast<int>(format.align) * 0.5f;
    return {format.rightToLeft && format.wrap ? 1 - across : across, 1 - static_cast<int>(format.verticalAlign) * 0.5f};
  }

  void PlaceLine(int index) {
    const Line& line = lines[index];
    const float drop = line.clusters.empty() ? font.Middle() * line.size : BaselineDrop(line);
    Vec2 pen((block.size.x - line.width) * block.gravity.x, block.size.y - (line.top + line.Bottom()) / 2 - drop);
    const auto placeEllipsis = [&] {
      for (Cluster dot : ellipsis.clusters) {
        dot.character = line.clusters.empty() ? 0 : line.clusters.back().character;
        PlaceCluster(ellipsis, dot, index, pen);
      }
    };
    if (line.ellipsis && text.rightToLeft) placeEllipsis();
    for (int next : VisualOrder(line.clusters)) PlaceCluster(text, line.clusters[next], index, pen);
    if (line.ellipsis && !text.rightToLeft) placeEllipsis();
  }

  void PlaceCluster(const ShapedText& source, const Cluster& cluster, int line, Vec2& pen) {
    const Vec2 origin = pen + Vec2((cluster.advance - cluster.spacing) / 2, 0);
    for (const ShapedGlyph& glyph : source.GlyphsOf(cluster)) {
      block.glyphs.push_back({cluster.font, glyph.id, (pen + glyph.offset) * block.scale, origin * block.scale,
                              cluster.size * block.scale, cluster.color, cluster.character, line});
    }
    pen.x += cluster.advance;
  }

  const TextFormat& format;
  const Font& font;
  const ShapedText text;
  ShapedText ellipsis;
  std::vector<Line> lines;
  bool lonelyLastWord = false;
  /// Even its first line is taller than the box.
  bool tooTall = false;
  TextBlock block;
};

}  // namespace

TextBlock Typeset(std::string_view utf8, const TextFormat& format, const Font& font, Vec2 room) {
  return Typesetter(utf8, format, font).Run(room);
}

}  // namespace pellor
