/*
 * Runs a form's life cycle and hands each step on to the forms nested in it. Init marks the
 * opening as begun, updates poll until CheckInitComplete agrees and then run the completion
 * callback once, and Release cancels whatever the opening owns. An override that leaves out its
 * base call cuts the nested forms off from that step.
 */
#include "framework/ui/ui_form.h"

#include <algorithm>

#include "framework/ui/game_ui_component.h"

namespace pellor {

template <class Call>
void UIForm::TellChildren(Call call) {
  // By index, because a child may register more.
  for (size_t index = 0; index < childUIForms.size(); ++index) {
    // A child whose reference has emptied is passed over. A pointer to a virtual member still
    // reaches the child's own override.
    if (UIForm* child = childUIForms[index].Get()) std::invoke(call, *child);
  }
}

void UIForm::Bind(Binder& bind) { BIND(UIType, IsGuide, HidesBarsBeneath); }

void UIForm::Awake() { RegisterUIForms(node->GetComponentsInChildren<UIForm>()); }

// Skips this form, which would otherwise call itself without end, and those already listed, which
// would get each call twice.
void UIForm::RegisterUIForms(const std::vector<UIForm*>& forms) {
  for (UIForm* form : forms) {
    if (form != this && std::ranges::count(childUIForms, form, &Ref<UIForm>::Get) == 0) childUIForms.emplace_back(form);
  }
}

void UIForm::Hide() { GameManager::UI->HideUIForm(this); }

void UIForm::Init(UIGroup* uiGroup, const UserData& userData, Action onComplete) {
  group = uiGroup;
  depthInUIGroup = 0;
  startInitProcess = true;
  if (onComplete) initCompleteAction = std::move(onComplete);
  OnInit(userData);
}

void UIForm::Release() {
  opening.Cancel();
  startInitProcess = false;
  // Dropped before OnRelease, so a form released while still initialising never reports that it is
  // ready.
  initCompleteAction = nullptr;
  OnRelease();
}

void UIForm::CompleteInitIfReady() {
  if (!startInitProcess || !CheckInitComplete()) return;
  // Cleared first, so the callback finds the form no longer initialising.
  startInitProcess = false;
  InvokeOnce(initCompleteAction);
}

void UIForm::SetGroup(UIGroup* uiGroup) {
  group = uiGroup;
  TellChildren([&](UIForm& child) { child.SetGroup(uiGroup); });
}

void UIForm::OnInit(const UserData&) {
  TellChildren([&](UIForm& child) { child.Init(group); });
}

void UIForm::OnShow(const UserData&) {
  isAvailable = true;
  TellChildren([](UIForm& child) { child.OnShow(); });
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  CompleteInitIfReady();
  TellChildren([&](UIForm& child) { child.OnUpdate(elapseSeconds, realElapseSeconds); });
}

void UIForm::OnReset() {
  // A form reset while it initialises loses its completion callback, which is why UIGroup::OnReset
  // passes such forms over.
  initCompleteAction = nullptr;
  TellChildren(&UIForm::OnReset);
}

void UIForm::OnRelease() {
  InvokeOnce(processFinishAction);
  TellChildren(&UIForm::Release);
}

void UIForm::OnHide() {
  // Both callbacks already find the form unavailable, and they run before the nested forms hide.
  isAvailable = false;
  InvokeOnce(hideSuccessAction);
  InvokeOnce(onHideCompleteAction);
  TellChildren(&UIForm::OnHide);
}

void UIForm::OnShowInit() { TellChildren(&UIForm::OnShowInit); }
void UIForm::OnPause() { TellChildren(&UIForm::OnPause); }
void UIForm::OnResume() { TellChildren(&UIForm::OnResume); }
void UIForm::OnCover() { TellChildren(&UIForm::OnCover); }
void UIForm::OnReveal() { TellChildren(&UIForm::OnReveal); }
void UIForm::OnRefocus() { TellChildren(&UIForm::OnRefocus); }
void UIForm::OnClose() { TellChildren(&UIForm::OnClose); }

void UIForm::OnDepthChanged(int uiGroupDepth, int depth) {
  depthInUIGroup = depth;
  // A nested form keeps the place that its layout gave it.
  if (group && node->Parent() == group->GetNode()) node->SetSiblingIndex(depth);
  TellChildren([&](UIForm& child) { child.OnDepthChanged(uiGroupDepth, depth); });
}

void UIForm::OnEscapeBtnClicked() {
  if (!IsGuide) Hide();
}

}  // namespace pellor
