#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/picture.h"
#include "framework/ui/ui_form.h"

namespace pellor {

/// The player's chosen background, behind both the map and the board. A newly granted one is dissolved into, and saved
/// as chosen when that is done.
class MapMainBGPanel final : public UIForm {
 public:
  bool IsAutoRelease() const override { return false; }
  /// With its picture, so that a change of screens never shows a gap.
  bool CheckInitComplete() override { return !loading; }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void ShowBG(int id, bool fadeIn = false);
  void DissolveTo(int id);

  Ref<Picture> BG_Image;
  /// The old picture, in front of the new one while it dissolves.
  Ref<Picture> fading;
  int bgIndex = -1;
  bool loading = false;
  Scope load;
  Motion dissolve;
};

/// A background form with no behaviour of its own.
class DefaultMapBg final : public UIForm {};

}  // namespace pellor
