/*
 * Counts taps on the mask and hides it at the third within one counting window. The tap callback
 * set in OnInit raises the count, and OnUpdate clears it when the window runs out. Taps in the
 * first three seconds after OnInit are not counted.
 */
#include "widgets/overlays/global_mask_panel.h"

#include "engine/core/time.h"

namespace pellor {

PELLOR_COMPONENT(GlobalMaskPanel);

namespace {

constexpr double kDeafSeconds = 3;
constexpr double kWindowSeconds = 1;
constexpr int kTapsToEscape = 3;
constexpr int kFramesBetweenChecks = 10;

}  // namespace

void GlobalMaskPanel::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(blackBG);
}

void GlobalMaskPanel::OnInit(const UserData& userData) {
  initTime = Time::Now();
  blackBG->OnInit(opening, [this] {
    if (Time::Now() - initTime > kDeafSeconds && ++recordClickCount >= kTapsToEscape) Hide();
  });
  UIForm::OnInit(userData);
}

void GlobalMaskPanel::OnShow(const UserData& userData) {
  node->SetAsLastSibling();
  UIForm::OnShow(userData);
}

void GlobalMaskPanel::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (Time::FrameCount() % kFramesBetweenChecks != 0) return;
  if (recordTime == 0) recordTime = Time::Now();
  // Looked at on every tenth frame, so a window may outlast its second slightly. Taps on either
  // side of its end do not add up.
  if (Time::Now() - recordTime <= kWindowSeconds) return;
  recordClickCount = 0;
  recordTime = Time::Now();
}

void GlobalMaskPanel::OnReset() {
  recordClickCount = 0;
  recordTime = 0;
  UIForm::OnReset();
}

}  // namespace pellor
