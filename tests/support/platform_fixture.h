#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/singleton.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"
#include "support/test_environment.h"

namespace pellor {

/// A test with an engine and a platform on a fresh data folder, under a virtual clock.
class PlatformTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  PlatformTest() { Relaunch(); }

  /// Quits, and starts again on the same folder with `options`.
  void Relaunch() {
    engine.reset();
    engine.emplace();
    MakeSingleton<Platform>(options);
  }
  void RunFrames(int count = 1) {
    while (count-- > 0) {
      Platform::Instance().Update(kFrame);
      engine->Tick(kFrame);
      Platform::Instance().EndFrame();
    }
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  LogCapture log;
  TemporaryDirectory folder;
  PlatformOptions options{.dataDirectory = folder.Path(), .virtualStart = DateTime(2026, 3, 5, 11, 30, 0)};
  std::optional<Engine> engine;
  /// Owns the test's listeners and requests.
  Scope scope;
};

}  // namespace pellor
