#pragma once

#include <string>
#include <vector>

#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/ui_form.h"

namespace pellor {

/// The toast: one line that pops up, rises and fades. `UIExtension::ShowWeakHint` opens it.
class WeakHintMenu : public UIForm {
 public:
  /// `startPos` is on the canvas. Only its height counts: the toast is always centred.
  void SetHintText(std::string_view term, Vec2 startPos, std::vector<std::string> args = {});
  /// For this showing.
  void DisableBg() { background->SetEnabled(false); }

  void OnShow(const UserData& userData = {}) override;
  void OnHide() override;

 protected:
  void Bind(Binder& bind) override;

 private:
  void Rewind();
  /// The nearest height at or above `start` from which the toast rises clear of every control that a touch would reach.
  Vec2 ClearOfControls(Vec2 start) const;

  Ref<Node> root;
  Ref<Picture> background;
  Ref<GlyphonLocalize> weakHintText;
  Vec2 newStartPos{0};
};

/// A new toast replaces the one showing.
namespace UIExtension {

/// Near the bottom of the screen.
void ShowWeakHint(std::string term, std::vector<std::string> args = {}, bool disableBG = false);
/// At the height of a world position.
void ShowWeakHintAt(std::string term, Vec2 worldPosition, std::vector<std::string> args = {}, bool disableBG = false);

}  // namespace UIExtension
}  // namespace pellor
