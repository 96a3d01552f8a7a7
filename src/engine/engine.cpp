#include "engine/engine.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace pellor {

std::filesystem::path EngineOptions::DefaultAssetDirectory() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

Engine::Engine(const EngineOptions& options) { MakeSingleton<Random>(options.seed); }

Engine::~Engine() {
  Application::Instance().onQuit.Emit();
  DestroySingletons();
}

void Engine::Tick(float realSeconds) {
  Time::Advance(realSeconds);
  UpdateRoutines();
}

}  // namespace pellor
