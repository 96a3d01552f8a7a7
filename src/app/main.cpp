/*
 * Reads the command line, opens a window and runs the game frame by frame until it is asked to
 * quit or has taken its screenshot. The options write straight into the `Arguments` that `Play`
 * receives, so a default has to be set before parsing. An exception from `Play` is printed and
 * shown in a message box, and the program returns a failure code.
 */
#include <SDL_messagebox.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <random>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/window_loop.h"

namespace pellor {
namespace {

struct Arguments {
  GameOptions game;
  std::filesystem::path screenshot;
  // Compared with `Time::Now()`, so by default the picture is taken at the first frame that
  // reaches 6.
  float screenshotAfter = 6;
  bool editor = false;
  bool verbose = false;
};

void Play(const Arguments& arguments) {
  // Declared first and so destroyed last: the window outlives the game and the loop made from it.
  const std::unique_ptr<Window> window = Window::Open("Pellor");
  Game game(arguments.game);
  WindowLoop loop(*window);
  Audio::Instance().OpenDevice();
  arguments.editor ? game.LaunchEditor() : game.Launch();

  DrawList list;
  while (!Application::Instance().QuitRequested()) {
    game.Tick(loop.BeginFrame());
    // Planned for the window as it is, so that the first frame, and one after a resize or while minimised, is planned
    // once.
    list.DrawOn(window->State());
    game.Draw(list);
    // The frame of the picture is rendered and saved in place of being shown, and the return ends
    // the run. Without a path, the time is not looked at and play goes on.
    if (!arguments.screenshot.empty() && Time::Now() >= arguments.screenshotAfter) {
      window->Render(list);
      return window->SavePng(arguments.screenshot);
    }
    loop.Show(list);
  }
}

}  // namespace
}  // namespace pellor

int main(int argc, char** argv) {
  pellor::Arguments arguments;
  // Gives each run its own deal, unless `--seed` overwrites this same field during parsing.
  arguments.game.engine.seed = std::random_device()();
  arguments.game.platform.headless = false;

  CLI::App app("Pellor: tap tiles into the rack, three alike vanish.", "pellor");
  app.add_option("--data-dir", arguments.game.platform.dataDirectory, "Keep the saved game and settings.json here");
  app.add_option("--language", arguments.game.platform.language, "The device's language, such as German");
  app.add_option("--seed", arguments.game.engine.seed, "Deal and draw the same way every time");
  app.add_option("--screenshot", arguments.screenshot, "Save a picture to this PNG file and quit");
  app.add_option("--screenshot-after", arguments.screenshotAfter, "Seconds of play before that picture")
      ->capture_default_str();
  app.add_flag("--editor", arguments.editor, "Open the level editor, which changes the saved game's current level");
  app.add_flag("--verbose", arguments.verbose, "Print the whole log, not only warnings and errors");
  // The macro returns from `main` itself on `--help` or a bad option, so no window is opened then.
  CLI11_PARSE(app, argc, argv);

  pellor::Log::SetPrintLevel(arguments.verbose ? pellor::LogLevel::Debug : pellor::LogLevel::Warning);
  try {
    pellor::Play(arguments);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "pellor: {}\n", failure.what());
    // Started from a desktop, the player would otherwise see nothing at all.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pellor stopped", failure.what(), nullptr);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
