#pragma once

#include <vector>

#include "framework/ui/ui_form.h"
#include "player/items/total_item_data.h"

namespace pellor {

/// Lets the player pick the prop that an in-level ad has earned; only a pick closes it. Its user data is a
/// `std::vector<TotalItemType>` of the props.
class DaliyWatchAdsPanel final : public UIForm {
 public:
  void OnShow(const UserData& userData = {}) override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void PointAt(const std::vector<Node*>& items);
  void Pick(TotalItemType prop);

  Ref<Node> PropItem_Trans;
  bool hasProps = false;
};

}  // namespace pellor
