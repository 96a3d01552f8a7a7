/*
 * Keeps the forms of one layer in a list, newest first, and sends them their cover, pause and
 * depth changes. Adding or removing a form leaves the others as they are until the caller runs
 * Refresh. Walks that change covers or update forms go over a copy of the list, because a callback
 * may add or remove forms; the entries are shared, so one emptied by a departure is passed over in
 * the copy too.
 */
#include "framework/ui/ui_group.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pellor {

PELLOR_COMPONENT(UIGroup);
PELLOR_COMPONENT(PopupUIManager);
PELLOR_COMPONENT(TopUIManager);
PELLOR_COMPONENT(GeneralUIManager);

// The flag changes before the callback, so a nested call with the same value does nothing, and
// only a real change reaches the form.
void UIGroup::UIFormInfo::SetCovered(bool value) {
  if (form && std::exchange(covered, value) != value) value ? form->OnCover() : form->OnReveal();
}

void UIGroup::UIFormInfo::SetPaused(bool value) {
  if (form && std::exchange(paused, value) != value) value ? form->OnPause() : form->OnResume();
}

void UIGroup::Bind(Binder& bind) {
  if (groupName.empty()) groupName = node->name;
  BIND(groupType);
}

UIForm* UIGroup::GetUIForm(std::string_view name) const {
  for (const auto& info : uiFormInfos) {
    if (info->form && info->form->UIFormName() == name) return info->form.Get();
  }
  return nullptr;
}

std::vector<Ref<UIForm>> UIGroup::GetAllUIForms() const {
  std::vector<Ref<UIForm>> forms;
  for (const auto& info : uiFormInfos) {
    if (info->form) forms.push_back(info->form);
  }
  return forms;
}

// Null would match an entry whose form is gone, so callers rule it out first.
std::shared_ptr<UIGroup::UIFormInfo> UIGroup::FindInfo(const UIForm* form) const {
  const auto found = std::ranges::find_if(uiFormInfos, [form](const auto& info) { return info->form.Get() == form; });
  return found == uiFormInfos.end() ? nullptr : *found;
}

void UIGroup::AddUIForm(UIForm* form) {
  if (!form) throw std::invalid_argument("UI form is invalid.");
  if (FindInfo(form)) return;
  // The entry starts out covered, so the refresh that uncovers it sends OnReveal even to a form
  // that is new here.
  uiFormInfos.insert(uiFormInfos.begin(), std::make_shared<UIFormInfo>(UIFormInfo{form}));
  ++changes;
}

bool UIGroup::RemoveUIForm(UIForm* form) {
  if (!form) {
    Log::Error("UI Form is valid");
    return false;
  }
  const std::shared_ptr<UIFormInfo> info = FindInfo(form);
  if (!info) {
    Log::Error("Can not find UI form info {0}", form->UIFormName());
    return false;
  }
  // A callback that throws must not keep the form in the group.
  Log::Catching(form->UIFormName(), [&] {
    info->SetCovered(true);
    info->SetPaused(true);
  });
  if (std::erase(uiFormInfos, info) == 0) {
    Log::Error("UI group '{0}' not exists specified UI form {1}", groupName, form->UIFormName());
  }
  info->form = nullptr;
  ++changes;
  return true;
}

void UIGroup::Refresh() {
  std::erase_if(uiFormInfos, [](const auto& info) { return !info->form; });
  const int changesBefore = changes;
  const int count = UIFormCount();
  // Three forms get depths 2, 1 and 0 from the top. In an unpaused dynamic group only depth 2 is
  // uncovered; a static group covers all or none, by isCover.
  int depth = count;
  for (const auto& info : Infos(uiFormInfos)) {
    if (info->form) info->form->OnDepthChanged(count, --depth);
    if (groupType == UIGroupType::Static || isPause) {
      info->SetCovered(groupType == UIGroupType::Dynamic || isCover);
      info->SetPaused(isPause);
    } else {
      info->SetPaused(false);
      info->SetCovered(depth != count - 1);
    }
    // A form that came or went from inside a callback has a refresh of its own, which knows the new order.
    if (changes != changesBefore) return;
  }
  if (groupType == UIGroupType::Static) RefreshLayout();
}

void UIGroup::SetPause(bool pause) {
  if (std::exchange(isPause, pause) != pause) Refresh();
}

void UIGroup::SetCover(bool cover) {
  if (std::exchange(isCover, cover) != cover) Refresh();
}

// In a dynamic group the forms beneath the top stay uncovered only until the next refresh.
void UIGroup::ShowAllLoadedUIForms() {
  for (const auto& info : Infos(uiFormInfos)) {
    info->SetPaused(false);
    info->SetCovered(false);
    if (info->form) info->form->OnShow();
  }
}

void UIGroup::RefocusAllLoadedUIForms() {
  for (const Ref<UIForm>& form : GetAllUIForms()) {
    if (form) form->OnRefocus();
  }
}

void UIGroup::RemoveAllCoveredUIForms() {
  // Gathered first, because hiding one form can change which others are covered.
  std::vector<UIForm*> covered;
  for (const auto& info : uiFormInfos) {
    if (info->form && info->covered) covered.push_back(info->form.Get());
  }
  for (UIForm* form : covered) form->Hide();
}

void UIGroup::OnInit() {
  if (std::exchange(isInit, true)) return Log::Warning("Group {0} is already init", groupName);
  for (const Ref<UIForm>& form : GetAllUIForms()) {
    if (form) form->Init(this);
  }
}

void UIGroup::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  for (const auto& info : Infos(uiFormInfos)) {
    UIForm* form = info->form.Get();
    if (!form) continue;
    if (info->paused) return;
    Log::Catching(form->UIFormName(), [&] { form->OnUpdate(elapseSeconds, realElapseSeconds); });
  }
}

void UIGroup::OnReset() {
  for (const Ref<UIForm>& form : GetAllUIForms()) {
    // Resetting a form that is on its way in would leave it in the group, never to be shown.
    if (form && !form->IsInitializing()) form->OnReset();
  }
  isInit = false;
}

void UIGroup::OnRelease() {
  // The forms leave without OnCover or OnPause, and the raised count ends a refresh under way.
  for (const auto& info : std::exchange(uiFormInfos, {})) info->form = nullptr;
  ++changes;
  isInit = false;
}

}  // namespace pellor
