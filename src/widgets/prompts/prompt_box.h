#pragma once

#include <string_view>

#include "framework/localization/glyphon_localize.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The side of the point on which the bubble stands.
enum class PromptBoxShowDirection { Up, Down, Left, Right };

/// A bubble with a pointer that pops up beside a point. The layout `PromptBubble` is its body, to be given a `class`.
class PromptBox : public Component {
 public:
  virtual void ShowPromptBox(PromptBoxShowDirection direction, Vec2 worldPosition);
  virtual void HidePromptBox();
  virtual void Refresh();
  /// For boxes with pooled content.
  virtual void OnRelease() {}

  bool forbidShow = false;
  float centerOffset = 220;
  /// Shifts the bubble sideways against its pointer.
  float triangelOffset = 0;
  float boxMinWidth = 600, boxMinHeight = 190;
  float boxMaxWidth = 600, boxMaxHeight = 1000;
  float boxHorizontalPadding = 10, boxVerticalPadding = 50;

 protected:
  void Bind(Binder& bind) override;
  /// Sizes the bubble around its content, within its limits.
  void FitAround(Vec2 contentSize);

  Ref<Node> body, box, triangleUp, triangleDown;
  PromptBoxShowDirection showDirection = PromptBoxShowDirection::Up;
  /// 0 is the minimum.
  float boxPreferredWidth = 0, boxPreferredHeight = 0;
};

/// A bubble sized to a term. The layout `TextPromptBox` is one.
class TextPromptBox : public PromptBox {
 public:
  void SetText(std::string_view term) { promptText->SetTerm(term); }
  void Refresh() override;

  Ref<GlyphonLocalize> promptText;

 protected:
  void Bind(Binder& bind) override;

 private:
  float textMaxWidth = 600, textMaxHeight = 1000;
};

/// A bubble with one button.
class ButtonPromptBox : public PromptBox {
 public:
  void Init(Owner owner, Action action) { kickButton->onClick.Set(std::move(owner), std::move(action)); }

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<DelayButton> kickButton;
};

}  // namespace pellor
