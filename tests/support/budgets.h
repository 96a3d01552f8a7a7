#pragma once

#include <string>
#include <vector>

/// What the benchmarks measure against the game's budgets. Each figure is printed, once every benchmark has run, beside
/// its budget and whether it keeps to it.
namespace pellor {

struct Budget {
  std::string what;
  double figure;
  double limit;
  std::string unit;
  /// The screen or level where the figure was reached, if it is the worst of several.
  std::string where{};
  /// Whether the figure may reach the limit, rather than having to stay under it.
  bool inclusive = false;

  bool Kept() const { return inclusive ? figure <= limit : figure < limit; }
};

void Report(Budget budget);

/// The highest figure that any screen reached.
struct Worst {
  void Offer(double figure, const std::string& screen) {
    if (figure > value) value = figure, where = screen;
  }
  double value = 0;
  std::string where{};
};

/// `PELLOR_BENCH_FORMS="A B"` measures only those screens, and reports each of them on its own.
bool KeepChosenScreens(std::vector<std::string>& screens);

/// Plays one start-up from nothing to a home screen that takes taps, and quits. Run in a process of its own, so that
/// nothing is warm; the caller reads its processor time.
[[noreturn]] void StartUpAlone();

}  // namespace pellor
