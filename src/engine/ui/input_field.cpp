/*
 * Edits one line of text while focused. `Focus` hooks the typing and key signals to the `focus`
 * scope, input then passes through `SetText`, and `Unfocus` cancels the scope. `Show` brings the
 * label, placeholder and caret in line after each change of text or focus.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/layout/binder.h"
#include "engine/text/fonts.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"

namespace pellor {

PELLOR_COMPONENT(InputField);

namespace {

constexpr float kCaretGap = 4;

/// A character that no font has would show as an empty box, so the field does not take it.
std::string Drawable(std::string_view typed) {
  std::u32string characters = DecodeUtf8(typed);
  std::erase_if(characters, [](char32_t character) { return !Fonts::CanDraw(character); });
  return EncodeUtf8(characters);
}

}  // namespace

void InputField::Bind(Binder& bind) {
  Control::Bind(bind);
  BIND(characterLimit, label);
  bind.Optional("placeholder", placeholder);
  bind.Optional("caret", caret);
  // What is typed is shown as typed: a tag in it is text, not a colour or a size.
  label->format.markup = false;
  Show();
}

void InputField::SetText(std::string_view utf8) {
  // Copied before `text` changes, since `utf8` may point into `text` itself, as it can on
  // Backspace.
  std::string accepted(characterLimit > 0 ? FirstCharacters(utf8, characterLimit) : utf8);
  // Drops control characters such as line breaks. The bytes of longer UTF-8 characters are 128 or
  // more, so comparing them unsigned leaves them whole.
  std::erase_if(accepted, [](unsigned char byte) { return byte < ' '; });
  if (accepted == text) return;
  text = accepted;
  Show();
  // Sends the local copy, which stays the same even if a listener sets the text again.
  onValueChanged.Emit(accepted);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) Focus();
}

void InputField::Focus() {
  // A second tap must not register the handlers twice, or each character would be typed twice.
  if (std::exchange(focused, true)) return;
  Input& input = Input::Instance();
  input.typing = focus;
  input.onText.Add(focus, [this](const std::string& typed) { SetText(text + Drawable(typed)); });
  input.onKey.Add(focus, [this](Key key) { OnKey(key); });
  Show();
}

void InputField::OnKey(Key key) {
  if (key != Key::Backspace) return EndEdit();
  SetText(FirstCharacters(text, CountCharacters(text) - 1));
}

void InputField::EndEdit() {
  if (!focused) return;
  // Unfocused before the signal, so a listener may focus the field again and have it last.
  Unfocus();
  onEndEdit.Emit(std::string(text));
}

// Ends the focus without `onEndEdit`, unlike `EndEdit`.
void InputField::OnDisable() { Unfocus(); }

void InputField::Unfocus() {
  focused = false;
  focus.Cancel();
  Show();
}

void InputField::Update() {
  if (!focused) return;
  const Input& input = Input::Instance();
  if (input.TouchBegan() && !node->CanvasRect().Contains(input.PointerPosition())) return EndEdit();
  if (!caret) return;
  // Real time, lit for the first 0.6 of each second.
  caret->alpha = std::fmod(Time::RealNow(), 1.0) < 0.6 ? 1 : 0;
  const Vec2 end = label->GetNode()->ToCanvas().Apply({label->TextBounds().max.x + kCaretGap, 0});
  caret->SetCanvasPosition({end.x, caret->CanvasPosition().y});
}

void InputField::Show() {
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
  if (caret) caret->SetActive(focused);
}

}  // namespace pellor
