/*
 * Starts the engine, runs its frames in a fixed order of steps and tears it down. The steps share
 * the singletons, so the scene must be gone before those are destroyed.
 */
#include "engine/engine.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"

namespace pellor {

std::filesystem::path EngineOptions::DefaultAssetDirectory() {
  // A program at /opt/game/bin/game gets /opt/game/assets. Throws when the link cannot be read.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

Engine::Engine(const EngineOptions& options) {
  try {
    Assets::Open(options.assetDirectory);
  } catch (...) {
    // The destructor does not run when a constructor throws, so singletons made so far are
    // destroyed here.
    DestroySingletons();
    throw;
  }
  MakeSingleton<Random>(options.seed);
  Screen::SetPixelSize(options.screenSize);
  MakeSingleton<Scene>();
}

Engine::~Engine() {
  Log::Catching("A quit listener", [] { Application::Instance().onQuit.Emit(); });
  // The scene goes first, while everything that its components may call is still there.
  Node::Root()->DestroyChildren();
  Scene::Instance().Sweep();
  DestroySingletons();
}

void Engine::Tick(float realSeconds) {
  Scene& scene = Scene::Instance();
  // Comes first, so that all the steps below see the new frame's time.
  Time::Advance(realSeconds);
  Input::Instance().Dispatch();
  StepEnded("input");
  scene.Update();
  StepEnded("update");
  UpdateTweens();
  StepEnded("tweens");
  UpdateRoutines();
  StepEnded("routines");
  Assets::Update();
  StepEnded("loads");
  scene.LateUpdate();
  StepEnded("layout");
  Audio::Instance().Update(realSeconds);
  StepEnded("audio");
  // Comes last, after the other steps of the frame have finished with the nodes.
  scene.Sweep();
  StepEnded("destruction");
}

void Engine::Draw(DrawList& list) {
  Scene::Instance().Draw(list);
  StepEnded("draw list");
}

}  // namespace pellor
