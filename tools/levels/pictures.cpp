/*
 * Puts SVG together as plain strings, with each helper returning a fragment and Document wrapping
 * the result. The contact sheet draws boards at full canvas size in a grid of cells and leaves the
 * shrinking to the scale of the document. The curve stacks four charts that share one horizontal
 * axis, the level number, and differ in range and in the function that picks the value.
 */
#include "levels/pictures.h"

#include <fmt/format.h>

#include "board/rules/geometry.h"
#include "levels/checker.h"

namespace pellor {
namespace {

constexpr int kSheetColumns = 10;
constexpr Vec2 kSheetCell{1100, 1160};
constexpr float kSheetScale = 0.18f;
// Indexed by the numeric value of the difficulty; the title of the first chart explains the
// colours.
constexpr std::array kDifficultyColours{"#2f80d8", "#9b4fd6", "#e0403a"};

constexpr float kPlotLeft = 50;
constexpr float kPlotWidth = 1000;

const char* ColourOf(const StudiedLevel& level) {
  return kDifficultyColours[static_cast<int>(DifficultyOf(level.plan.number))];
}

// The view box keeps the unscaled size, so the body uses its own units whatever the scale.
std::string Document(Vec2 size, float scale, const std::string& body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" viewBox="0 0 {} {}" )"
                     R"(font-family="sans-serif" font-size="13"><rect width="100%" height="100%" fill="#fff"/>{}</svg>)"
                     "\n",
                     size.x * scale, size.y * scale, size.x, size.y, body);
}

std::string DrawBoard(const StudiedLevel& level) {
  std::string svg = fmt::format(R"(<rect width="{}" height="{}" rx="40" fill="{}"/>)", kBoardArea.Size().x,
                                kBoardArea.Size().y, ColourOf(level));
  const BoardState board = UndealtBoard(level.data);
  for (TileId tile : board.BoardTiles()) {
    // The board is drawn without enlarging, so a small level shows its true size beside the
    // others.
    const Rect rect = ScreenRect(level.data, *board.SlotOf(tile), false);
    svg +=
        fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="18" fill="{}" stroke="#243" stroke-width="6"/>)",
                    rect.min.x - kBoardArea.min.x, kBoardArea.max.y - rect.max.y, rect.Size().x, rect.Size().y,
                    board.IsCovered(tile) ? "#a3a398" : "#fffbe8");
  }
  return svg + fmt::format(R"(<text y="1100" font-size="72">{} {}, {} / {}</text>)", level.plan.number,
                           level.plan.family->name, level.data.TotalCount(), level.data.TotalItemNum);
}

struct Chart {
  const char* title;
  float top, height;
  int least, most, gridStep;
  double (*value)(const StudiedLevel&);
};

std::string DrawChart(const Chart& chart, std::span<const StudiedLevel> levels) {
  const auto x = [](int number) { return kPlotLeft + kPlotWidth * number / kLevelCount; };
  // The largest value lies at the top: on a chart with top 395, height 60 and range 90 to 100, a
  // value of 95 lands at 395 + 60 * 5 / 10 = 425.
  const auto y = [&](double value) {
    return chart.top + chart.height * (chart.most - value) / (chart.most - chart.least);
  };
  std::string svg =
      fmt::format(R"(<text x="{}" y="{}" font-weight="bold">{}</text>)", x(0), chart.top - 12, chart.title);
  // The range should be a multiple of the step, or the top line is left out.
  for (int value = chart.least; value <= chart.most; value += chart.gridStep) {
    svg += fmt::format(R"(<path d="M{0} {1:.0f}h{2}" stroke="#ddd"/><text x="{0}" y="{1:.0f}" dx="-8" dy="4" )"
                       R"(text-anchor="end">{3}</text>)",
                       x(0), y(value), kPlotWidth, value);
  }
  for (int number = 100; number < kLevelCount; number += 100) {
    svg += fmt::format(R"(<text x="{}" y="{}" text-anchor="middle">{}</text>)", x(number), y(chart.least) + 16, number);
  }
  for (const char* colour : kDifficultyColours) {
    std::string dots;
    for (const StudiedLevel& level : levels) {
      // Folders reuse the same level numbers, so other folders would land on the same x. The
      // colours are compared as pointers, which works because both come from kDifficultyColours.
      if (level.plan.folder != kDefaultLevelFolder || ColourOf(level) != colour) continue;
      // A stroke of almost no length with round caps shows as a dot, so one path can hold all the
      // dots of a colour.
      dots += fmt::format("M{:.0f} {:.0f}h.1", x(level.plan.number), y(chart.value(level)));
    }
    svg += fmt::format(R"(<path d="{}" stroke="{}" stroke-width="4" stroke-linecap="round"/>)", dots, colour);
  }
  return svg;
}

}  // namespace

std::string DrawContactSheet(std::span<const StudiedLevel> levels) {
  std::string body;
  for (int index = 0; index < std::ssize(levels); ++index) {
    // Index 23 is column 3 of row 2, which puts its corner at (3330, 2350).
    const Vec2 corner = Vec2(index % kSheetColumns, index / kSheetColumns) * kSheetCell + 30.0f;
    // The raw string needs its own delimiter, because the text contains a bracket followed by a
    // quote, which would end a plain one.
    body +=
        fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", corner.x, corner.y, DrawBoard(levels[index]));
  }
  // Rounds the rows up: 23 levels take 3 rows.
  return Document(Vec2(kSheetColumns, (levels.size() + kSheetColumns - 1) / kSheetColumns) * kSheetCell, kSheetScale,
                  body);
}

std::string DrawCurve(std::span<const StudiedLevel> levels) {
  // Tops and heights are set by hand and must leave room for titles and labels: the last chart
  // ends at 715 + 120 = 835, inside the height of 865 given below.
  const Chart charts[] = {
      {"Casual player's wins, % (blue: normal, purple: hard, red: super hard)", 35, 300, 0, 100, 10,
       [](const StudiedLevel& level) { return level.casualWinRate; }},
      {"Solver's wins, %", 395, 60, 90, 100, 5, [](const StudiedLevel& level) { return level.solverWinRate; }},
      {"Tiles", 515, 140, 0, 210, 70, [](const StudiedLevel& level) -> double { return level.data.TotalCount(); }},
      {"Kinds", 715, 120, 0, 20, 5, [](const StudiedLevel& level) -> double { return level.data.TotalItemNum; }},
  };
  std::string body;
  for (const Chart& chart : charts) body += DrawChart(chart, levels);
  return Document({1080, 865}, 1, body);
}

}  // namespace pellor
