#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/ui_form.h"

namespace pellor {

/// A static group shows all its forms, a dynamic one only the newest.
enum class UIGroupType { Static, Dynamic };

/// One layer of the screen. It stacks its forms, newest on top, decides which are covered and updates them. Its name is
/// its node's id, unless a subclass gives one.
class UIGroup : public Component {
 public:
  explicit UIGroup(std::string name = {}, UIGroupType type = UIGroupType::Static)
      : groupName(std::move(name)), groupType(type) {}

  const std::string& GroupName() const { return groupName; }
  UIGroupType GroupType() const { return groupType; }

  int UIFormCount() const { return static_cast<int>(uiFormInfos.size()); }
  /// The top form, or null.
  UIForm* CurrentUIForm() const { return uiFormInfos.empty() ? nullptr : uiFormInfos.front()->form.Get(); }
  UIForm* GetUIForm(std::string_view name) const;
  template <class Form>
  Form* GetUIForm() const {
    return dynamic_cast<Form*>(GetUIForm(TypeName<Form>()));
  }
  template <class Form>
  bool HasUIForm() const {
    return GetUIForm(TypeName<Form>()) != nullptr;
  }
  /// Top first.
  std::vector<Ref<UIForm>> GetAllUIForms() const;

  /// Puts a form on top, covered until the next refresh. One that is already here stays where it is.
  void AddUIForm(UIForm* form);
  /// Covers and pauses the form as it leaves.
  bool RemoveUIForm(UIForm* form);
  /// Brings every form's depth, cover and pause up to date.
  void Refresh();

  bool Pause() const { return isPause; }
  void SetPause(bool pause);
  bool Cover() const { return isCover; }
  void SetCover(bool cover);
  bool IsInit() const { return isInit; }

  void ShowAllLoadedUIForms();
  void RefocusAllLoadedUIForms();
  void RemoveAllCoveredUIForms();

  virtual void OnInit();
  /// From the top down to the first paused form.
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
  virtual void OnReset();
  virtual void OnRelease();
  virtual void OnShow() {}
  virtual void OnHide(bool /*skipAnim*/) {}
  /// At the end of a static group's refresh.
  virtual void RefreshLayout() {}

 protected:
  void Bind(Binder& bind) override;

 private:
  struct UIFormInfo {
    void SetCovered(bool value);
    void SetPaused(bool value);

    /// Emptied as the form leaves, so that a walk under way passes over it.
    Ref<UIForm> form;
    bool paused = false;
    bool covered = true;
  };
  using Infos = std::vector<std::shared_ptr<UIFormInfo>>;

  std::shared_ptr<UIFormInfo> FindInfo(const UIForm* form) const;

  std::string groupName;
  UIGroupType groupType;
  Infos uiFormInfos;
  /// Counts arrivals and departures.
  int changes = 0;
  bool isInit = false;
  bool isPause = false;
  bool isCover = false;
};

struct PopupUIManager final : UIGroup {
  PopupUIManager() : UIGroup("PopupUI", UIGroupType::Dynamic) {}
};

struct TopUIManager final : UIGroup {
  TopUIManager() : UIGroup("TopUI") {}
};

struct GeneralUIManager final : UIGroup {
  GeneralUIManager() : UIGroup("GeneralUI") {}
};

}  // namespace pellor
