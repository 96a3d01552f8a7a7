#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "framework/localization/glyphon_localize.h"

namespace pellor {

/// Fits `box` around the term in `text`, within limits and paddings.
class GlyphonAdapterBox : public Component {
 public:
  /// The box follows in the next update.
  void SetText(std::string_view term);
  void Refresh();

  Ref<GlyphonLocalize> text;
  float textMaxWidth = 600, textMaxHeight = 1000;
  float boxMinWidth = 600, boxMinHeight = 190;
  float boxMaxWidth = 600, boxMaxHeight = 1000;
  float boxLeftPadding = 10, boxRightPadding = 10;
  float boxTopPadding = 50, boxBottomPadding = 50;

 protected:
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  Ref<Node> box;
  bool refreshPending = false;
};

}  // namespace pellor
