#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/action.h"
#include "framework/core/kestrum_component.h"

namespace pellor {

/// The cheats that reach into the game's features. The app fills them in.
struct FeatureCheats {
  Action winLevel, loseLevel;
  /// Finishes every chapter before this one, and leaves this one untouched.
  std::function<void(int areaID)> startDecorationArea;
  std::function<void(int rank)> setLeaderBoardRank;
  std::function<void(int count)> addClover;
  Action winClimb, loseClimb;
};

/// The debugger's page of cheats.
class OperationsWindow final : public KestrumComponent {
 public:
  void OnDrawScrollableWindow();
  void SetDecorationAreaToTargetID(int targetAreaID);

  FeatureCheats cheats;

 private:
  void Awake() override;
  void DrawLevelRow();
  void DrawChapterRow();
  void DrawList();
  /// A full-width button. Its cheat runs after the window has been drawn.
  void Cheat(const std::string& label, Action action);

  /// 0 until chosen.
  int currentSelectLevel = 0;
  int currentDecorationAreaNum = 0;
  std::array<char, 12> levelText{};
};

}  // namespace pellor
