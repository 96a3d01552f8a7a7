#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/picture.h"

namespace pellor {

/// Any sprite, with a count when there is one.
class LostObjectItemSlot final : public Component {
 public:
  /// Calls back when the picture is there, which is at once when it has not changed.
  void OnInit(Owner owner, const std::string& spriteName, int num, Action completeAction);
  void OnRelease();
  bool IsInitComplete() const { return isInitComplete; }

 private:
  void Bind(Binder& bind) override;

  Ref<Picture> objectImage;
  Ref<Text> objectText;
  std::string currentSpriteName;
  Scope load;
  bool isInitComplete = false;
};

}  // namespace pellor
