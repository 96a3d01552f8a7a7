#pragma once

#include <vector>

#include "framework/ui/ui_common_controller.h"

namespace pellor {

struct ObjectiveIds;

/// The card that drops into the win popup when the level completed an objective.
class WellDoneTaskControl final : public Component {
 public:
  /// Shows the latest all-time objective that the level completed, or else the latest daily one.
  void ShowAnim();
  void ClearAnim();

 private:
  void Bind(Binder& bind) override;
  static ObjectiveIds GetData();
  /// Shows the waiting cards in turn. The last one stays.
  Routine PlayAnim();

  Ref<UICommonController> TaskController;
  std::vector<int> daliyTaskList, allTimeTaskList;
  Scope playing;
};

}  // namespace pellor
