#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "support/test_environment.h"

namespace pellor {

/// A test with a tiny checkout of its own, which it fills, bakes with the real tool and opens in an engine.
class BakedTest : public testing::Test {
 protected:
  BakedTest();

  /// `name` is below assets/.
  void Write(const std::string& name, std::string_view content) const;
  /// Wraps the content in an `<svg>` of 16 x 16.
  void Draw(const std::string& name, std::string_view content) const;
  /// Stands a script that renders silence in for the composer's: a source holds just its length in seconds.
  void Compose(const std::string& name, float seconds) const;

  /// What the bake complained of; empty when it succeeded.
  std::string Bake() const;
  void BakeAndOpen();
  void RunSeconds(float seconds);

  std::filesystem::path Output() const { return checkout.Path() / "baked"; }

  TemporaryDirectory checkout;
  LogCapture log;
  std::optional<Engine> engine;
};

}  // namespace pellor
