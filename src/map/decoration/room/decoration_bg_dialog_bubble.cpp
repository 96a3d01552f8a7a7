/*
 * Shows one line of speech at a character and takes it away again after a fixed time. Each call
 * places the bubble, sets the text, sizes the body to it and only then works out the sideways
 * shift, which depends on that size. A new line replaces the one on show.
 */
#include "map/decoration/room/decoration_bg_dialog_bubble.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace pellor {
namespace {

constexpr float kTextWidth = 540;
constexpr Vec2 kPadding{80, 64};
constexpr float kMinWidth = 220;
/// The least that the bubble reaches past its tail on either side.
constexpr float kTailInset = 70;
constexpr float kReadingSeconds = 2.5f;

}  // namespace

PELLOR_COMPONENT(DecorationBGDialogBubble);

void DecorationBGDialogBubble::Bind(Binder& bind) { BIND(scaleRoot, bg, edge, triangleEdge, talkText); }

void DecorationBGDialogBubble::ShowTalk(std::string_view term, const ClickToPlayDialog& speaker) {
  node->SetActive(true);
  node->SetWorldPosition(speaker.dialogBubblePosRef->WorldPosition());
  scaleRoot->yaw = talkText->GetNode()->yaw = speaker.dialogFaceLeft ? 0 : 180;
  triangleEdge->SetActive(speaker.useTriangleEdge);
  edge->SetActive(!speaker.useTriangleEdge);
  talkText->SetTerm(term);
  FitText();

  // The body leans to the middle of the screen, as far as it can without leaving its tail.
  const float reach = bg->Size().x / 2 - kTailInset;
  // `FitText` never makes the body narrower than 220, so `reach` is at least 110 - 70 = 40 and the
  // bounds stay in order. A body 300 wide may shift by 80, even for a speaker 200 from the middle.
  const float lean = std::clamp(node->LocalPosition().x, -reach, reach);
  bg->anchoredPosition.x = speaker.dialogFaceLeft ? -lean : lean;

  // The previous line's countdown would otherwise hide this one early.
  StopAllRoutines();
  StartRoutine(PopInAndOut());
}

void DecorationBGDialogBubble::FitText() {
  const Vec2 text = talkText->Target()->PreferredSize(kTextWidth);
  talkText->GetNode()->SetSize({kTextWidth, text.y});
  // A single line shrinks the body: text 100 wide gives 180, raised to 220. Wrapped text takes the
  // full 540 and gives 620.
  const float width = talkText->Target()->LineCount() == 1 ? text.x : kTextWidth;
  bg->SetSize({std::max(width + kPadding.x, kMinWidth), text.y + kPadding.y});
}

Routine DecorationBGDialogBubble::PopInAndOut() {
  Tween(scaleRoot).Kill();
  scaleRoot->scale = Vec2(0);
  Tween(scaleRoot).ScaleTo(1, 0.5f);
  // The growth is not awaited, so its half second counts towards the 2.5.
  co_await Seconds(kReadingSeconds);
  co_await Tween(scaleRoot).ScaleTo(0, 0.4f);
  Hide();
}

}  // namespace pellor
