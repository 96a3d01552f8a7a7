#pragma once

#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "league/objectives/objective_tables.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/effects/simple_slider.h"
#include "widgets/lists/recycling_list.h"
#include "widgets/timers/clock_bar.h"

namespace pellor {

class ObjectivePanel;

/// A row of the objectives screen. Its item is an objective's id, or `kHeader` for the daily countdown.
class ObjectiveColumn : public ListCell {
 public:
  static constexpr int kHeader = -1;

  void Initialize() override;
  void UpdateContent(int objectiveId) override;
  /// The title with its target number; in Russian its lines stand closer.
  void InitTitleText(const ObjectiveData& objective);

 private:
  void Bind(Binder& bind) override;
  void Update() override;
  void ShowObjective(const ObjectiveData& objective);
  void SlideIn(float delay);
  void OnClaimButtonClick();

  Ref<Node> body, top, completedBgImage, rewardTitle, reward;
  Ref<Picture> objectiveImage, rewardImage;
  Ref<Text> rewardText;
  Ref<GlyphonLocalize> titleText;
  Ref<SimpleSlider> progress;
  Ref<DelayButton> claimButton;
  Ref<ClockBar> clockBar;

  Ref<ObjectivePanel> panel;
  int id = kHeader;
};

}  // namespace pellor
