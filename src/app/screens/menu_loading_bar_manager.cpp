/*
 * Asks the scene component for its progress every frame and shows it as a fill and as a
 * percentage.
 */
#include <fmt/format.h>

#include "engine/layout/binder.h"
#include "engine/text/text.h"
#include "engine/ui/picture.h"
#include "framework/scene/scene_component.h"

namespace pellor {

/// A bar that follows the loading of a scene.
class MenuLoadingBarManager final : public Component {
  void Bind(Binder& bind) override { BIND(loadingFill, progressText); }
  void Awake() override { Show(0); }
  void Update() override { Show(GameManager::Scene->GetPercentComplete()); }

  // Expects a fraction from 0 to 1. The cast cuts rather than rounds, so 0.999 reads 99% and a
  // full 100% waits for 1.
  void Show(float fraction) {
    loadingFill->fillAmount = fraction;
    progressText->SetText(fmt::format("Loading...{0}%", static_cast<int>(fraction * 100)));
  }

  Ref<Picture> loadingFill;
  Ref<Text> progressText;
};

PELLOR_COMPONENT(MenuLoadingBarManager);

}  // namespace pellor
