/*
 * Takes forms through their life. `ShowUIForm` has `CreateUIForm` reuse or build a form, then
 * `Open` runs its init and show stages. `HideUIForm` moves it from its group to `recycleList`,
 * where a later request can pick it up again until `ReleaseOneHiddenForm` gives it to the helper.
 * `formsBeingLoaded` holds the names still being built. Callers' callbacks run only while their
 * owner is alive.
 */
#include "framework/ui/game_ui_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/layout/layouts.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "framework/flow/process_component.h"

namespace pellor {
namespace {

constexpr std::string_view kBorder = "FuzzyBoundary";
constexpr std::string_view kMask = "GlobalMaskPanel";

}  // namespace

void GameUIComponent::Awake() {
  KestrumModule::Awake();
  Layouts::Instantiate("UIRoot", node);
  // The groups have to be known before the border is shown, since a new form is adopted into one
  // of them.
  for (UIGroup* group : node->GetComponentsInChildren<UIGroup>()) AddUIGroup(group);
  ShowBorderIfWide();
  Screen::OnResize().Add(this, [this] { ShowBorderIfWide(); });
}

void GameUIComponent::ShowBorderIfWide() {
  const Vec2 screen = Screen::PixelSize();
  // Compares the aspect ratios without dividing. Against a reference of 9 by 16, a screen of 3 by
  // 4 gives 4 * 9 = 36 < 3 * 16 = 48 and is wide.
  const bool wide = screen.y * kReferenceSize.x < screen.x * kReferenceSize.y;
  if (wide && !HasUIForm(kBorder) && !IsLoadingUIForm(kBorder)) ShowUIForm(kBorder);
}

void GameUIComponent::OnInit() {
  OnReset();
  // The mask is shown once and hidden at once. The process callbacks are set only when that has
  // worked.
  ShowUIForm(kMask, this, [this](UIForm& mask) {
    mask.Hide();
    GameManager::Process->SetProcessCallBack(
        this, [this] { ShowUIForm(kMask); }, [this] { HideUIForm(kMask); });
  });
}

void GameUIComponent::OnReset() {
  for (UIGroup* group : groups) group->OnReset();
}

void GameUIComponent::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ReleaseOneHiddenForm();
  for (UIGroup* group : groups) group->OnUpdate(elapseSeconds, realElapseSeconds);
  if (Input::Instance().BackPressed()) Invoke(onBackKey);
}

void GameUIComponent::Shutdown() {
  groups.clear();
  formsBeingLoaded.clear();
  recycleList.clear();
}

void GameUIComponent::ShowUIForm(std::string_view name, Owner owner, std::function<void(UIForm&)> onShown,
                                 Action onFailed, UserData userData) {
  const Action fail = [owner, onFailed = std::move(onFailed)] {
    if (owner.Alive()) Invoke(onFailed);
  };
  // The component itself is the owner here, so the form still opens when the caller has died; only
  // the caller's callbacks are dropped.
  CreateUIForm(name, this, [=, this](UIForm* form) {
    if (!form) return fail();
    const Action report = [=] {
      if (owner.Alive()) Invoke(onShown, *form);
    };
    Open(*form, userData, report, fail);
  });
}

void GameUIComponent::Open(UIForm& form, const UserData& userData, const Action& onShown, const Action& onFailed) {
  // A form that throws on its way in is taken out again, so that nobody waits for it.
  const auto attempt = [&form, onFailed](const Action& stage) {
    try {
      stage();
      return true;
    } catch (const std::exception& failure) {
      Log::Error("Show UI form {0} fail.Message: {1}", form.UIFormName(), failure.what());
      form.Hide();
      onFailed();
      return false;
    }
  };
  const Action show = [&form, userData] {
    // Copied before the form's own code runs: if `OnShowInit` or `Refresh` ends this opening, the
    // form is not switched on.
    const Owner opening = form.opening;
    form.OnShowInit();
    if (opening.Alive()) form.Group()->Refresh();
    if (!opening.Alive()) return;
    form.GetNode()->SetActive(true);
    form.OnShow(userData);
  };
  attempt([&] {
    form.Init(GetUIGroup(form.UIType), userData, [=] {
      // Guards the show stage by itself, even if `Init` calls back after the outer attempt has
      // returned. A failure caught here is not reported a second time by the outer one.
      if (attempt(show)) onShown();
    });
  });
}

bool GameUIComponent::CreateUIForm(std::string_view name, Owner owner, std::function<void(UIForm*)> onCreated) {
  if (name.empty()) throw std::invalid_argument("UI form name is invalid.");
  // One load per name: a second request gets false and its `onCreated` is not called.
  if (IsLoadingUIForm(name)) {
    Log::Warning("{0} is Loading!!!", name);
    return false;
  }
  auto report = Guarded(std::move(owner), std::move(onCreated));
  if (UIForm* form = TakeForReuse(name)) {
    report(form);
    return true;
  }
  // `name` is only a view and may be gone when the helper calls back, so the lambda keeps a
  // string.
  const std::string key(name);
  formHelper->CreateUIForm(formsBeingLoaded[key], key, [this, key, report](UIForm* form) mutable {
    // Cleared before the report, so the callback no longer finds this load pending.
    formsBeingLoaded.erase(key);
    report(form && Adopt(*form, key) ? form : nullptr);
  });
  return true;
}

// Also takes a form that is still open: it is reset and added to its group anew, as if just
// created.
UIForm* GameUIComponent::TakeForReuse(std::string_view name) {
  UIForm* form = GetUIForm(name);
  if (!form) {
    const auto hidden = std::ranges::find_if(
        recycleList, [name](const Ref<UIForm>& other) { return other && other->UIFormName() == name; });
    if (hidden == recycleList.end()) return nullptr;
    form = hidden->Get();
    recycleList.erase(hidden);
    // Back in its group first, so both kinds of form go through the same steps below.
    GetUIGroup(form->UIType)->AddUIForm(form);
  }
  Log::Catching(name, [form] {
    form->OnReset();
    form->Release();
  });
  UIGroup* group = GetUIGroup(form->UIType);
  group->RemoveUIForm(form);
  group->AddUIForm(form);
  return form;
}

bool GameUIComponent::Adopt(UIForm& form, const std::string& name) {
  UIGroup* group = GetUIGroup(form.UIType);
  if (!group) {
    // Without a group the form goes back to the helper, and the caller of `CreateUIForm` is given
    // null.
    Log::Error("Create UI form {0} fail.Message: there is no group {1}", name, EnumName(form.UIType));
    formHelper->ReleaseUIForm(form);
    return false;
  }
  Node* root = form.GetNode();
  root->name = form.formName = name;
  // Stays off until `Open` has run `OnShowInit`, so an unprepared form is not seen.
  root->SetActive(false);
  root->SetParent(group->GetNode());
  root->Stretch();
  form.serialId = ++lastSerialId;
  group->AddUIForm(&form);
  form.SetGroup(group);
  return true;
}

void GameUIComponent::ShowReadyForms() {
  // Walks a copy, because completing a form may show or hide others.
  for (const Ref<UIForm>& form : GetAllLoadedUIForms()) {
    if (form) form->CompleteInitIfReady();
  }
}

void GameUIComponent::HideUIForm(UIForm* form, Owner owner, Action onHidden) {
  const Action report = [owner = std::move(owner), onHidden = std::move(onHidden)] {
    if (owner.Alive()) Invoke(onHidden);
  };
  // Nothing to do for a form that is missing, hidden or on its way out, but the caller still hears
  // back.
  if (!form || std::ranges::count(recycleList, form, &Ref<UIForm>::Get) > 0 || form->leaving) return report();

  const Ref<UIForm> stillThere = form;
  const std::string name = form->UIFormName();
  UIGroup* group = form->Group();
  // Makes a nested hide from `OnReset`, `Release` or `OnHide` return at the test above.
  form->leaving = true;
  const bool removed = group && group->RemoveUIForm(form);
  if (!removed) {
    group ? Log::Error("UI group RemoveUI Fail is invalid.{0}", name) : Log::Error("UI group is invalid.{0}", name);
    form->leaving = false;
    form->GetNode()->SetActive(false);
    form->Release();
    return report();
  }

  Log::Catching(name, [form] { form->OnReset(); });
  Log::Catching(name, [form] { form->Release(); });
  // Stored on the form before `OnHide`, not called here.
  form->hideSuccessAction = report;
  Log::Catching(name, [form] { form->OnHide(); });
  form->leaving = false;
  form->GetNode()->SetActive(false);
  if (stillThere) recycleList.push_back(stillThere);
  group->Refresh();
}

void GameUIComponent::HideUIForm(std::string_view name, Owner owner, Action onHidden) {
  // Drops a load still under way. Usually no form of that name is open then, so the call below
  // gets null and only reports.
  if (const auto load = formsBeingLoaded.find(name); load != formsBeingLoaded.end()) formsBeingLoaded.erase(load);
  HideUIForm(GetUIForm(name), std::move(owner), std::move(onHidden));
}

void GameUIComponent::HideAllUIForm(const std::vector<UIForm*>& exceptForms) {
  for (const UIGroup* group : groups) {
    for (const Ref<UIForm>& form : group->GetAllUIForms()) {
      // The border is spared even when not listed: it depends on the screen's shape, and only a
      // resize would bring it back.
      if (form && form->UIFormName() != kBorder && std::ranges::count(exceptForms, form.Get()) == 0)
        HideUIForm(form.Get());
    }
  }
}

void GameUIComponent::ReleaseOneHiddenForm() {
  if (recycleList.empty()) return;
  if (recycleTimer <= AutoReleaseInterval) {
    // Grows by a fixed step per call, whatever the frame took, and stands still while the list is
    // empty.
    recycleTimer += Time::kFixedDelta;
    return;
  }
  // Reset even if nothing can be released, so the next search is a full interval away.
  recycleTimer = 0;
  // Hidden forms are added at the back, so the first match is the oldest. Dead references match
  // too and are cleared out.
  const auto oldest =
      std::ranges::find_if(recycleList, [](const Ref<UIForm>& form) { return !form || form->IsAutoRelease(); });
  if (oldest == recycleList.end()) return;
  UIForm* form = oldest->Get();
  recycleList.erase(oldest);
  form ? formHelper->ReleaseUIForm(*form) : Log::Warning("UIform recycle fail");
}

UIForm* GameUIComponent::GetUIForm(std::string_view name) const {
  for (const UIGroup* group : groups) {
    if (UIForm* form = group->GetUIForm(name)) return form;
  }
  return nullptr;
}

std::vector<Ref<UIForm>> GameUIComponent::GetAllLoadedUIForms() const {
  std::vector<Ref<UIForm>> forms;
  for (const UIGroup* group : groups) std::ranges::copy(group->GetAllUIForms(), std::back_inserter(forms));
  return forms;
}

bool GameUIComponent::AddUIGroup(UIGroup* group) {
  // Groups are found by name, so the first one with a name keeps it.
  if (HasUIGroup(group->GroupName())) return false;
  groups.push_back(group);
  return true;
}

UIGroup* GameUIComponent::GetUIGroup(std::string_view name) const {
  // An empty name throws, while an unknown one gives null.
  if (name.empty()) throw std::invalid_argument("UI group name is invalid.");
  const auto found = std::ranges::find(groups, name, &UIGroup::GroupName);
  return found == groups.end() ? nullptr : *found;
}

UIForm* GameUIComponent::TopForm(UIFormType type) const {
  const UIGroup* group = GetUIGroup(type);
  return group ? group->CurrentUIForm() : nullptr;
}

bool GameUIComponent::IsHasFormInGroup(std::string_view groupName) const {
  const UIGroup* group = GetUIGroup(groupName);
  const UIForm* top = group ? group->CurrentUIForm() : nullptr;
  // A form joins its group while still switched off, so being on top is not enough.
  return top && top->GetNode()->ActiveInHierarchy();
}

void GameUIComponent::SetUIFormHelper(std::unique_ptr<IUIFormHelper> helper) {
  if (!helper) throw std::invalid_argument("UI form helper is invalid.");
  formHelper = std::move(helper);
}

}  // namespace pellor
