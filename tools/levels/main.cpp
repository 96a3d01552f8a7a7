/*
 * The command line tool around the generator, the checks and the pictures. Options are parsed into
 * one struct, and the chosen subcommand runs from a callback during parsing, working on the plans
 * that the options select. A command returns whether it succeeded, which becomes the exit code;
 * what it throws is printed and counts as failure. Measurements go to standard output and faults
 * to standard error, so the CSV can be redirected by itself.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "levels/generator.h"
#include "levels/level_files.h"
#include "levels/parallel.h"
#include "levels/pictures.h"
#include "levels/trial.h"

namespace pellor {
namespace {

struct Options {
  std::string assets = "assets";
  uint64_t seed = kShippedSeed;
  std::string folder;
  int first = 1;
  int last = kLevelCount;
  // hardware_concurrency may return 0 when it cannot tell, and without any worker no level would
  // be processed.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int casualDeals = 1000;
  int solverDeals = 200;
  std::string picture;
};

std::vector<LevelPlan> ChosenPlans(const Options& options) {
  // Plans for everything before filtering, because all plans draw on one random stream. A single
  // chosen level thus gets the same plan as in a full run.
  std::vector<LevelPlan> plans = PlanLevels(options.seed);
  std::erase_if(plans, [&](const LevelPlan& plan) {
    const bool inFolder = options.folder.empty() || plan.folder == options.folder;
    return !inFolder || plan.number < options.first || plan.number > options.last;
  });
  return plans;
}

std::vector<StudiedLevel> ChosenLevels(const Options& options) {
  std::vector<StudiedLevel> levels;
  for (const LevelPlan& plan : ChosenPlans(options)) levels.push_back({plan, ReadLevel(options.assets, plan)});
  return levels;
}

bool Generate(const Options& options) {
  const std::vector<LevelPlan> plans = ChosenPlans(options);
  const std::vector<Pellor_LevelData> levels = GenerateLevels(plans, options.threads);
  // Nothing is written until all the levels exist, so a plan that cannot be met leaves the files
  // as they were.
  for (size_t index = 0; index < plans.size(); ++index) WriteLevel(options.assets, plans[index], levels[index]);
  WriteLevelTable(options.assets);
  return true;
}

bool Check(const Options& options) {
  const std::vector<std::string> faults = CheckLevelFiles(options.assets, ChosenPlans(options));
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty();
}

bool Measure(const Options& options) {
  if (!Check(options)) return false;
  std::vector<StudiedLevel> levels = ChosenLevels(options);
  // Each call writes to its own element and the vector does not grow meanwhile, so no lock is
  // needed.
  ForEachInParallel(levels.size(), options.threads, [&](size_t index) {
    // Other deals than those the generator chose the level by.
    Trial trial(levels[index].data, ~levels[index].plan.seed);
    levels[index].casualWinRate = trial.CasualWinRate(options.casualDeals);
    levels[index].solverWinRate = trial.SolverWinRate(options.solverDeals);
  });
  bool allFit = true;
  fmt::print("folder,level,family,tiles,kinds,casual,solver,fits\n");
  // The names bind by position and must follow the order of the fields of StudiedLevel.
  for (const auto& [plan, data, casual, solver] : levels) {
    // Judged by the allowed band, which is wider than the aim that the generator tuned for.
    const bool fits = AllowedWinRate(plan.number).Contains(casual) && solver >= kLeastSolverWinRate;
    allFit = allFit && fits;
    fmt::print("{},{},{},{},{},{:.1f},{:.1f},{}\n", plan.folder, plan.number, plan.family->name, data.TotalCount(),
               data.TotalItemNum, casual, solver, fits);
  }
  if (!options.picture.empty()) WriteText(options.picture, DrawCurve(levels));
  return allFit;
}

bool Sheet(const Options& options) {
  WriteText(options.picture, DrawContactSheet(ChosenLevels(options)));
  return true;
}

}  // namespace
}  // namespace pellor

int main(int argc, char** argv) {
  using namespace pellor;
  Options options;
  CLI::App app("Builds, checks and measures Pellor's levels.");
  // Must come before the options and subcommands are added, since they take over these settings
  // when created. Falling through lets shared options such as --seed stand after the subcommand's
  // name.
  app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  app.add_option("--assets", options.assets, "The assets folder");
  app.add_option("--seed", options.seed, "The seed of the plan");
  app.add_option("--folder", options.folder, "Only this level folder");
  app.add_option("--first", options.first, "The first level");
  app.add_option("--last", options.last, "The last level");
  app.add_option("--threads", options.threads)->check(CLI::PositiveNumber);

  bool succeeded = false;
  const auto addCommand = [&](const char* name, const char* description, bool (*run)(const Options&)) {
    // `run` is captured by value because it is a parameter, gone by the time the callback runs;
    // the rest refers to locals of main that outlive the parsing.
    return app.add_subcommand(name, description)->callback([&, run] { succeeded = run(options); });
  };
  addCommand("generate", "Write the level files and the level table", Generate);
  addCommand("check", "List what is wrong with the files", Check);
  addCommand("sheet", "Draw a contact sheet", Sheet)->add_option("file", options.picture, "An SVG file")->required();
  CLI::App* measure = addCommand("measure", "Print both players' win rates as CSV", Measure);
  measure->add_option("--deals", options.casualDeals, "For the casual player")->check(CLI::PositiveNumber);
  measure->add_option("--solver-deals", options.solverDeals, "For the solver")->check(CLI::PositiveNumber);
  measure->add_option("--plot", options.picture, "Also draw the curve into this SVG file");

  try {
    // On a parsing error or a request for help, the macro returns from main with the library's own
    // exit code. Exceptions from the commands pass through it to the handler below.
    CLI11_PARSE(app, argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
  }
  return succeeded ? 0 : 1;
}
