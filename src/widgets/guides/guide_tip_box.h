#pragma once

#include "widgets/buttons/delay_button.h"
#include "widgets/prompts/glyphon_adapter_box.h"

namespace pellor {

/// The text bubble of a guide, with an OK button if it needs one.
class GuideTipBox : public Component {
 public:
  /// Pops in two frames from now, and stays unseen until then.
  void OnShow(Vec2 localPos);
  void OnHide();
  void SetText(std::string_view term) { adapterBox->SetText(term); }
  void SetOkButton(bool isShow);

  Ref<DelayButton> okButton;
  Ref<GlyphonAdapterBox> adapterBox;

 protected:
  void Bind(Binder& bind) override;

 private:
  Routine Appear();

  Scope appearing;
};

}  // namespace pellor
