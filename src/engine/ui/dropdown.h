#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace pellor {

class Text;

/// A choice among texts. `caption` shows the chosen one; a tap opens `list`, which holds a copy of the button `item`
/// for each option.
class Dropdown : public Button {
 public:
  void SetOptions(std::vector<std::string> texts);
  int Value() const { return value; }
  void SetValue(int index);
  void SetValueSilently(int index);

  void OnPointerClick(const PointerEvent& event) override;

  Signal<int> onValueChanged;

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<Text> caption;
  Ref<Node> list, item;
  std::vector<std::string> options;
  int value = 0;
};

}  // namespace pellor
