/*
 * Shows the guides and hints outside the levels that normally lead to them. A shared tip text and
 * three tile positions stand in for what a level would pass, and the guides that need a text get
 * it in a callback.
 */
#include "drive/samples.h"
#include "framework/ui/game_ui_component.h"
#include "widgets/guides/common_guide_menu.h"
#include "widgets/guides/finger_guide_menu.h"
#include "widgets/guides/game_play_guide.h"
#include "widgets/guides/game_rule_line.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {
namespace {

constexpr const char* kTip = "Common.Tap to use the magnet to make an auto-match";
// Three points in a row, 0.2 apart and centred on zero.
const std::vector<Vec2> kFirstTiles{{-0.2f, 0}, {0, 0}, {0.2f, 0}};

}  // namespace

DRIVE_SAMPLE(CommonGuideMenu) {
  GameManager::UI->ShowUIForm<CommonGuideMenu>(driver, [](CommonGuideMenu& guide) {
    guide.SetText(kTip);
    guide.ShowGuideArrow({0, -0.55f}, {0, -0.4f}, PromptBoxShowDirection::Down);
  });
}

DRIVE_SAMPLE(FingerGuideMenu) {
  GameManager::UI->ShowUIForm<FingerGuideMenu>(driver, [](FingerGuideMenu& guide) {
    guide.SetText(kTip);
    // Leaves the tip without its button.
    guide.tipBox->SetOkButton(false);
  });
}

/// The first level shows the two together.
DRIVE_SAMPLE(GamePlayGuide) {
  GameManager::UI->ShowUIForm<GamePlayGuide>(kFirstTiles);
  GameManager::UI->ShowUIForm<GameRuleLine>(kFirstTiles);
}

// The line without the guide, which the sample above shows together with it.
DRIVE_SAMPLE(GameRuleLine) { GameManager::UI->ShowUIForm<GameRuleLine>(kFirstTiles); }

// The hint has a helper of its own; `ShowSample` still waits for it under the sample's name.
DRIVE_SAMPLE(WeakHintMenu) { UIExtension::ShowWeakHint(kTip); }

}  // namespace pellor
