#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/math.h"

namespace pellor {

class DrawList;

struct EngineOptions {
  /// Where the bake put the catalogue.
  std::filesystem::path assetDirectory = DefaultAssetDirectory();
  /// In pixels.
  glm::ivec2 screenSize{1080, 1920};
  uint64_t seed = 1;

  /// `assets` beside the folder that holds the running program.
  static std::filesystem::path DefaultAssetDirectory();
};

/// One run of the engine, with no window of its own. The scene and every singleton die with it. There can be one at a
/// time.
class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// One frame: input, component updates, tweens, routines and loads, layout, then destruction.
  void Tick(float realSeconds);
  /// Describes the scene as it stands, for a renderer.
  void Draw(DrawList& list);

  /// When set, told the name of each step of a frame as the step ends: a profiler's way to split a slow frame.
  static inline void (*onStepEnded)(const char* step) = nullptr;
  static void StepEnded(const char* step) {
    if (onStepEnded) onStepEnded(step);
  }
};

}  // namespace pellor
