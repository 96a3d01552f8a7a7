#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_form_helper.h"
#include "framework/ui/ui_group.h"

namespace pellor {

/// Places among the groups for things that are not forms, from the back to the front.
enum class UILayer { RewardPanels, FlyingIcons, Ads };

/// The form manager. A form is known by its class name, which is also the address of its layout; the calls that take
/// the name as text reach the forms of later folders. Hidden forms are kept for a while, to be shown again at no cost.
class GameUIComponent final : public KestrumModule {
 public:
  /// Shows the form once it is loaded and ready, a frame later at the earliest. One that is already open is released
  /// and opened afresh. A request for one that is still loading is dropped, callbacks and all. `owner` owns the
  /// callbacks; the form is shown regardless.
  void ShowUIForm(std::string_view name, Owner owner, std::function<void(UIForm&)> onShown, Action onFailed = {},
                  UserData userData = {});
  void ShowUIForm(std::string_view name, UserData userData = {}) { ShowUIForm(name, {}, {}, {}, std::move(userData)); }
  template <class Form>
  void ShowUIForm(Owner owner, std::function<void(Form&)> onShown, Action onFailed = {}, UserData userData = {}) {
    const auto typed = [onShown = std::move(onShown)](UIForm& form) { Invoke(onShown, dynamic_cast<Form&>(form)); };
    ShowUIForm(TypeName<Form>(), std::move(owner), typed, std::move(onFailed), std::move(userData));
  }
  template <class Form>
  void ShowUIForm(UserData userData = {}) {
    ShowUIForm(TypeName<Form>(), std::move(userData));
  }

  /// Puts the form, released and not yet initialised, on top of its group. Calls back at once when it can be reused,
  /// and with null on failure. False when the request is dropped because the form is already loading.
  bool CreateUIForm(std::string_view name, Owner owner, std::function<void(UIForm*)> onCreated);
  /// Shows the forms that are ready now rather than in the next frame, so that a change of screens leaves no gap.
  void ShowReadyForms();

  /// Hiding a form that is not open only calls back. By name or class, it also cancels a show that is still loading.
  void HideUIForm(UIForm* form, Owner owner = {}, Action onHidden = {});
  void HideUIForm(std::string_view name, Owner owner = {}, Action onHidden = {});
  template <class Form>
  void HideUIForm(Owner owner = {}, Action onHidden = {}) {
    HideUIForm(TypeName<Form>(), std::move(owner), std::move(onHidden));
  }
  /// The border of a wide screen is always spared.
  void HideAllUIForm(const std::vector<UIForm*>& exceptForms = {});

  /// A form that a group holds, whether it is visible, covered or still initialising; otherwise null.
  UIForm* GetUIForm(std::string_view name) const;
  template <class Form>
  Form* GetUIForm() const {
    return dynamic_cast<Form*>(GetUIForm(TypeName<Form>()));
  }
  bool HasUIForm(std::string_view name) const { return GetUIForm(name) != nullptr; }
  template <class Form>
  bool HasUIForm() const {
    return HasUIForm(TypeName<Form>());
  }
  /// Group by group from the back of the screen to the front, and top first within each.
  std::vector<Ref<UIForm>> GetAllLoadedUIForms() const;
  bool IsLoadingUIForm(std::string_view name) const { return formsBeingLoaded.contains(name); }
  bool IsAsyncLoading() const { return !formsBeingLoaded.empty(); }

  /// False when the name is taken.
  bool AddUIGroup(UIGroup* group);
  UIGroup* GetUIGroup(std::string_view name) const;
  UIGroup* GetUIGroup(UIFormType type) const { return GetUIGroup(EnumName(type)); }
  bool HasUIGroup(std::string_view name) const { return GetUIGroup(name) != nullptr; }
  const std::vector<UIGroup*>& GetAllUIGroups() const { return groups; }
  /// Null for an empty group.
  UIForm* TopForm(UIFormType type) const;
  /// Whether the group's top form is visible.
  bool IsHasFormInGroup(std::string_view groupName) const;
  Node* GetLayer(UILayer layer) const { return node->Find(EnumName(layer)); }

  void SetUIFormHelper(std::unique_ptr<IUIFormHelper> helper);
  /// Resets every open form, and readies the mask that covers locked map steps.
  void OnInit();
  void OnReset();
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  /// The seconds between two hidden forms being destroyed.
  float AutoReleaseInterval = 5;
  /// Runs after the groups' update, in a frame in which the back key went down.
  Action onBackKey;

 private:
  void Awake() override;
  void ShowBorderIfWide();
  UIForm* TakeForReuse(std::string_view name);
  bool Adopt(UIForm& form, const std::string& name);
  void Open(UIForm& form, const UserData& userData, const Action& onShown, const Action& onFailed);
  void ReleaseOneHiddenForm();

  std::vector<UIGroup*> groups;
  /// Each scope owns its load.
  std::map<std::string, Scope, std::less<>> formsBeingLoaded;
  /// Oldest first.
  std::vector<Ref<UIForm>> recycleList;
  std::unique_ptr<IUIFormHelper> formHelper = std::make_unique<DefaultUIFormHelper>();
  float recycleTimer = 0;
  int lastSerialId = 0;
};

}  // namespace pellor
