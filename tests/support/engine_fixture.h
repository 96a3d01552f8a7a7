#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "support/test_environment.h"

namespace pellor {

/// A test with a running engine, the baked assets and an empty scene.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  void RunFrames(int count = 1) {
    while (count-- > 0) engine.Tick(kFrame);
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  LogCapture log;
  Engine engine;
};

}  // namespace pellor
