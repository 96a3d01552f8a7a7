/*
 * Runs the benchmarks, then prints each reported figure beside its limit and turns the outcome
 * into the exit code. Benchmarks hand their figures to Report, which gathers them in the list
 * behind Budgets, so the table has to wait until they have run. One budget that is not kept makes
 * the process return 1.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <vector>

#include "support/budgets.h"

namespace pellor {
namespace {

std::vector<Budget>& Budgets() {
  static std::vector<Budget> budgets;
  return budgets;
}

std::string Figure(double value, const std::string& unit) {
  return unit.empty() ? fmt::format("{:.4g}", value) : fmt::format("{:.4g} {}", value, unit);
}

/// Gives whether every budget was kept.
bool PrintBudgets() {
  bool kept = true;
  fmt::print("\n{:<68} {:>12} {:>12}\n", "Budget", "figure", "budget");
  for (const Budget& budget : Budgets()) {
    const std::string what = budget.where.empty() ? budget.what : fmt::format("{} ({})", budget.what, budget.where);
    const std::string limit = fmt::format("{} {}", budget.inclusive ? "<=" : "<", Figure(budget.limit, budget.unit));
    fmt::print("{:<68} {:>12} {:>12}  {}\n", what, Figure(budget.figure, budget.unit), limit,
               budget.Kept() ? "pass" : "OVER");
    // Keeps going after a miss, so that the table lists every budget.
    kept = kept && budget.Kept();
  }
  return kept;
}

}  // namespace

void Report(Budget budget) { Budgets().push_back(std::move(budget)); }

// Cuts the list down to the names, parted by whitespace, in PELLOR_BENCH_FORMS, and tells whether
// the variable was set. Unset, it leaves the list alone; names not in the list add nothing.
bool KeepChosenScreens(std::vector<std::string>& screens) {
  const char* chosen = std::getenv("PELLOR_BENCH_FORMS");
  if (!chosen) return false;
  std::istringstream words(chosen);
  const std::vector<std::string> only{std::istream_iterator<std::string>(words), {}};
  std::erase_if(screens, [&](const std::string& screen) { return std::ranges::find(only, screen) == only.end(); });
  return true;
}

}  // namespace pellor

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--start-up-alone") == 0) pellor::StartUpAlone();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return pellor::PrintBudgets() ? 0 : 1;
}
