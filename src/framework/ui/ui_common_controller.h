#pragma once

#include <vector>

#include "engine/text/text.h"
#include "engine/ui/picture.h"
#include "engine/ui/toggle.h"
#include "framework/localization/glyphon_localize.h"

namespace pellor {

/// Holds the parts of a row or a cell that needs no class of its own. Each list is every node below it with that id, or
/// the ids that the attribute of that name lists.
class UICommonController final : public Component {
 public:
  std::vector<Ref<Picture>> Images;
  std::vector<Ref<Text>> Texts, GlyphonUGUIs;
  std::vector<Ref<Button>> Btns;
  std::vector<Ref<pellor::Toggle>> Toggle;
  std::vector<Ref<GlyphonLocalize>> GlyphonLocalizes;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace pellor
