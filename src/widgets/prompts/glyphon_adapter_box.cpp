/*
 * Sizes a box to its text and places the text inside it. SetText only marks the box as stale, so
 * several calls before the next Update cost one Refresh, which may also be called directly.
 */
#include "widgets/prompts/glyphon_adapter_box.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(GlyphonAdapterBox);

namespace {

/// A box that is taller than it needs by more than this keeps its text in the middle.
constexpr float kSpareHeight = 5;

}  // namespace

void GlyphonAdapterBox::Bind(Binder& bind) {
  BIND(box, text, textMaxWidth, textMaxHeight, boxMinWidth, boxMinHeight, boxMaxWidth, boxMaxHeight, boxLeftPadding,
       boxRightPadding, boxTopPadding, boxBottomPadding);
}

void GlyphonAdapterBox::SetText(std::string_view term) {
  text->SetTerm(term);
  refreshPending = true;
}

void GlyphonAdapterBox::Update() {
  if (refreshPending) Refresh();
}

void GlyphonAdapterBox::Refresh() {
  refreshPending = false;
  const Vec2 padding{boxLeftPadding + boxRightPadding, boxTopPadding + boxBottomPadding};
  const Vec2 limit{std::min(textMaxWidth, boxMaxWidth - padding.x), textMaxHeight};
  const Vec2 textSize = glm::min(text->Target()->PreferredSize(limit.x), limit);
  const Vec2 needed = textSize + padding;
  // The minimum is applied last and wins over a smaller maximum. With the default limits a text of
  // 300 by 60 needs 320 by 160 and gets 600 by 190; the 30 spare in height exceed kSpareHeight, so
  // it stays centred.
  const Vec2 size = glm::max({boxMinWidth, boxMinHeight}, glm::min(needed, {boxMaxWidth, boxMaxHeight}));
  box->SetSize(size);
  text->GetNode()->SetSize(textSize);
  text->GetNode()->SetLocalPosition(
      {size.x <= needed.x ? (boxRightPadding - boxLeftPadding) / 2 : 0,
       size.y <= needed.y + kSpareHeight ? (size.y - textSize.y) / 2 - boxTopPadding : 0});
}

}  // namespace pellor
