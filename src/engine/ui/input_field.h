#pragma once

#include <string>

#include "engine/ui/button.h"

namespace pellor {

class Text;

/// One line of typed text, shown literally in `label`. A tap focuses it; Enter or a touch elsewhere ends the edit.
class InputField : public Control {
 public:
  const std::string& GetText() const { return text; }
  /// Cuts the text to the limit, and tells the listeners when it differs.
  void SetText(std::string_view utf8);
  void Focus();
  void EndEdit();

  void OnPointerClick(const PointerEvent& event) override;

  /// In characters; 0 is none.
  int characterLimit = 0;
  Ref<Text> label;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

 protected:
  void Bind(Binder& bind) override;
  void OnDisable() override;

 private:
  void Update() override;
  void OnKey(Key key);
  void Unfocus();
  void Show();

  Ref<Node> placeholder, caret;
  std::string text;
  Scope focus;
  bool focused = false;
};

}  // namespace pellor
