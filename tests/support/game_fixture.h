#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "player/records/player_behavior_model.h"
#include "support/test_environment.h"

namespace pellor {

/// A test that plays the whole game on a fresh profile. Like every test it fails on an error it does not name with
/// `ExpectError`; it also fails on any missing asset or term, and a test that expects one clears it from
/// `driver.stats`.
class GameTest : public testing::Test {
 protected:
  /// A new player's home screen opens under a guide that only decorating leaves.
  enum class FirstGuide { Skipped, Shown };

  explicit GameTest(DriverOptions options = {}, FirstGuide guide = FirstGuide::Skipped)
      : driver(InFolder(std::move(options), profile)) {
    if (guide == FirstGuide::Skipped) PlayerBehaviorModel::Instance().RecordHelpFirstGuide();
  }

  void TearDown() override { EXPECT_THAT(driver.stats.missing, testing::IsEmpty()); }

  /// Runs a driver command, and throws unless it succeeds.
  Json Do(std::string_view command) {
    Json answer = driver.Execute(command);
    if (!answer["ok"]) throw std::runtime_error(std::string(command) + ": " + answer["error"].get<std::string>());
    return answer;
  }
  /// Taps, and waits for the button's click and whatever pops up.
  void Press(std::string_view id) {
    driver.Tap(id);
    driver.Wait(0.5f);
  }
  void GoHome() {
    driver.Until("MapTopPanelManager");
    driver.RunUntil([this] { return driver.Started(); });
    driver.Wait(1);
  }

  LogCapture log;
  TemporaryDirectory profile;
  Driver driver;

 private:
  static DriverOptions InFolder(DriverOptions options, const TemporaryDirectory& folder) {
    options.dataDirectory = folder.Path();
    return options;
  }
};

}  // namespace pellor
