/*
 * Shows and hides a guide's text bubble, delaying its pop until the box has been laid out.
 * `OnShow` begins with `OnHide`, so a repeated call drops the pending `Appear` and starts afresh.
 */
#include "widgets/guides/guide_tip_box.h"

#include "engine/layout/binder.h"
#include "widgets/prompts/pop_in.h"

namespace pellor {

PELLOR_COMPONENT(GuideTipBox);

namespace {

constexpr float kPaddingOverButton = 230;
constexpr float kPaddingAlone = 50;

}  // namespace

void GuideTipBox::Bind(Binder& bind) { BIND(okButton, adapterBox); }

void GuideTipBox::OnShow(Vec2 localPos) {
  OnHide();
  node->SetLocalPosition(localPos);
  // Zero scale keeps the active node unseen while `Appear` waits.
  node->scale = Vec2(0);
  node->SetActive(true);
  Launch(appearing, Appear());
}

Routine GuideTipBox::Appear() {
  co_await NextFrame();
  co_await NextFrame();
  // Refreshed before the pop, so that the box grows with its text and padding already settled.
  adapterBox->Refresh();
  PopIn(node, 0.5f);
}

void GuideTipBox::OnHide() {
  appearing.Cancel();
  Tween(node).Kill();
  node->SetActive(false);
}

void GuideTipBox::SetOkButton(bool isShow) {
  okButton->GetNode()->SetActive(isShow);
  adapterBox->boxBottomPadding = isShow ? kPaddingOverButton : kPaddingAlone;
}

}  // namespace pellor
