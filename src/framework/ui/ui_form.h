#pragma once

#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/layout/binder.h"
#include "framework/core/user_data.h"

namespace pellor {

class UIGroup;

/// Names the group that a form belongs to.
enum class UIFormType { BgUI, TopUI, BottomUI, LeftUI, RightUI, CenterUI, GeneralUI, PopupUI, Area1, None };

/// The base of every screen and popup (docs/framework.md). Each opening runs `OnInit`, waits for `CheckInitComplete`,
/// then `OnShowInit` and `OnShow`; each closing runs `OnReset`, `OnRelease` and `OnHide`. Overrides call the base,
/// which passes the call on to the forms nested in this one.
class UIForm : public Component {
 public:
  int SerialId() const { return serialId; }
  /// The address of its layout. Empty for a nested form.
  const std::string& UIFormName() const { return formName; }
  UIGroup* Group() const { return group; }
  int DepthInUIGroup() const { return depthInUIGroup; }
  /// Between showing and hiding.
  bool IsAvailable() const { return isAvailable; }
  bool IsInitializing() const { return startInitProcess; }

  /// Runs once, at the next release.
  void SetHideAction(Owner owner, Action action) { processFinishAction = Guarded(std::move(owner), std::move(action)); }
  /// Runs once, at the end of the next hide.
  void SetHideCompleteAction(Owner owner, Action action) {
    onHideCompleteAction = Guarded(std::move(owner), std::move(action));
  }
  /// For handing on to a form that follows this one. It stays tied to its owner.
  Action TakeHideCompleteAction() { return std::exchange(onHideCompleteAction, nullptr); }
  /// Has the form manager hide this form.
  void Hide();
  /// Adds nested forms that were not there, or not active, when this one woke.
  void RegisterUIForms(const std::vector<UIForm*>& forms);

  /// Begins an opening, of which `OnInit` is the form's own part. `onComplete` runs once the form is ready; an empty
  /// one leaves an earlier one in place.
  void Init(UIGroup* uiGroup, const UserData& userData = {}, Action onComplete = {});
  /// Ends an opening, of which `OnRelease` is the form's own part.
  void Release();

  /// Whether the form may be destroyed once it has lain hidden for a while.
  virtual bool IsAutoRelease() const { return true; }
  virtual void SetGroup(UIGroup* uiGroup);
  virtual bool CheckInitComplete() { return true; }
  virtual void OnShowInit();
  /// A full-screen form or popup also gets this, without user data, whenever it is revealed.
  virtual void OnShow(const UserData& userData = {});
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
  /// Also comes to every open form when the language changes, and no `OnInit` follows: leave the form usable.
  virtual void OnReset();
  /// A full-screen form also gets this whenever it is covered.
  virtual void OnHide();
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnCover();
  virtual void OnReveal();
  virtual void OnRefocus();
  /// A request to close.
  virtual void OnClose();
  virtual void OnDepthChanged(int uiGroupDepth, int depth);
  /// The back key, when this form is on top. It hides the form, unless that is a guide.
  virtual void OnEscapeBtnClicked();

  UIFormType UIType = UIFormType::CenterUI;
  /// The back key does not close it.
  bool IsGuide = false;
  /// It brings bars and buttons of its own where the screen beneath has its bars, which that screen then puts away
  /// while this form is the top popup: dimmed, their corners and badges would still show around the ones over them.
  bool HidesBarsBeneath = false;

 protected:
  void Bind(Binder& bind) override;
  void Awake() override;
  virtual void OnInit(const UserData& userData);
  virtual void OnRelease();

  /// Owns the delays, loads, listeners and subscriptions of one opening: it is cancelled at every release.
  Scope opening;
  bool isAvailable = false;

 private:
  friend class GameUIComponent;

  void CompleteInitIfReady();
  template <class Call>
  void TellChildren(Call call);

  std::string formName;
  int serialId = 0;
  UIGroup* group = nullptr;
  int depthInUIGroup = 0;
  bool startInitProcess = false;
  /// In the middle of being hidden, when a second request to hide it has nothing left to do.
  bool leaving = false;
  Action initCompleteAction;
  Action hideSuccessAction;
  Action onHideCompleteAction;
  Action processFinishAction;
  std::vector<Ref<UIForm>> childUIForms;
};

}  // namespace pellor
