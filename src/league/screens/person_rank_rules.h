#pragma once

#include <vector>

#include "framework/ui/popup_menu_form.h"

namespace pellor {

/// Pictures that pop in one after another. Once all are there, any touch closes them.
class RulesOverlay : public PopupMenuForm {
 public:
  void OnShowInit() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;

 protected:
  void Bind(Binder& bind) override;
  virtual void OnDismissed() {}

 private:
  std::vector<Ref<Node>> guides;
  bool isAnimFinish = false;
};

class PersonRankRules final : public RulesOverlay {
  void OnDismissed() override;
};

}  // namespace pellor
