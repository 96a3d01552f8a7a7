/*
 * Lets a test open UI forms by name without their layouts, steer how far they get and read back
 * which lifecycle calls they had. `Install` hands the helper to the UI component, which then asks
 * it for forms. A name in `real` goes on to the layouts; any other is answered later with a new
 * node that carries a probe, or with null. The probe's overrides note the call first and then run
 * the base class, and `NotesOf` leads from an open form to those notes.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/ui/center_form.h"
#include "framework/ui/popup_menu_form.h"

/// Forms without a look that stand in for real ones and note what happens to them.
namespace pellor {

struct ProbeNotes {
  std::vector<std::string> calls;
  bool ready = true;
  // Runs inside `OnInit` before the base class has had its turn, so a test can act while the form
  // is half initialised.
  Action duringInit;
};

template <class Base>
class Probe : public Base, public ProbeNotes {
 public:
  // `this->` is needed because `Base` is a template parameter: a bare `opening` would not be
  // looked up in it.
  Owner Opening() const { return this->opening; }

 private:
  // A string passed as user data becomes part of the note, so opening with "7" notes "Init7".
  void OnInit(const UserData& userData) override {
    calls.push_back("Init" + userData.Or<std::string>(""));
    Invoke(duringInit);
    Base::OnInit(userData);
  }
  // The base class is not asked, so setting `ready` to false holds the form back until the test
  // sets it to true.
  bool CheckInitComplete() override { return ready; }
  void OnShow(const UserData& userData) override {
    calls.push_back("Show");
    Base::OnShow(userData);
  }
  void OnReset() override {
    calls.push_back("Reset");
    Base::OnReset();
  }
  void OnRelease() override {
    calls.push_back("Release");
    Base::OnRelease();
  }
  void OnHide() override {
    calls.push_back("Hide");
    Base::OnHide();
  }
};

/// Makes a probe of any name it is asked for, except the `missing`; the `real` come from their layouts.
class ProbeFormHelper final : public IUIFormHelper {
 public:
  struct Kind {
    UIFormType type = UIFormType::PopupUI;
    bool isGuide = false;
  };

  // The UI component takes ownership. The reference is taken before the move and stays good for as
  // long as the UI keeps this helper.
  static ProbeFormHelper& Install() {
    auto helper = std::make_unique<ProbeFormHelper>();
    ProbeFormHelper& installed = *helper;
    GameManager::UI->SetUIFormHelper(std::move(helper));
    return installed;
  }

  void CreateUIForm(Owner owner, const std::string& name, std::function<void(UIForm*)> onCreated) override {
    if (real.contains(name)) return layouts.CreateUIForm(owner, name, onCreated);
    // The answer is deferred even for a missing form. `missing` and `kinds` are read when it runs,
    // while `real` is read at the request. An unlisted name gets a default entry from
    // `kinds[name]`, hence a popup that is no guide.
    Defer(owner, [=, this] { onCreated(missing.contains(name) ? nullptr : Make(kinds[name])); });
  }
  void ReleaseUIForm(UIForm& form) override { layouts.ReleaseUIForm(form); }

  /// Any other form is a popup.
  std::map<std::string, Kind> kinds{{"MapMainBGPanel", {UIFormType::BgUI}},
                                    {"MapDecorationBGPanel", {UIFormType::Area1}},
                                    {"MapTopPanelManager", {UIFormType::CenterUI, true}},
                                    {"PellorPanel", {UIFormType::CenterUI, true}},
                                    {"TopSureQuitPanel", {UIFormType::TopUI}},
                                    {"GlobalMaskPanel", {UIFormType::GeneralUI}},
                                    {"FuzzyBoundary", {UIFormType::GeneralUI}}};
  std::set<std::string> missing;
  std::set<std::string> real{"SplashLoadingMenuManager", "LoadingMenu", "LanguageMenu", "ChangeMusicPanel"};

 private:
  static UIForm* Make(Kind kind) {
    Node* node = Node::Root()->CreateChild("Probe");
    UIForm* form = nullptr;
    // The base class must suit the type: "MapTopPanelManager" gets a probe of `CenterForm`, while
    // "TopSureQuitPanel" falls to the plain `UIForm`.
    switch (kind.type) {
      case UIFormType::PopupUI: form = node->AddComponent<Probe<PopupMenuForm>>(); break;
      case UIFormType::CenterUI: form = node->AddComponent<Probe<CenterForm>>(); break;
      default: form = node->AddComponent<Probe<UIForm>>();
    }
    form->UIType = kind.type;
    form->IsGuide = kind.isGuide;
    return form;
  }

  DefaultUIFormHelper layouts;
};

// `UIForm` and `ProbeNotes` are sibling bases of the probe, so the cast goes across and is checked
// at run time. A form that came from its layout has no notes, and the cast throws `std::bad_cast`.
inline ProbeNotes& NotesOf(std::string_view form) {
  return dynamic_cast<ProbeNotes&>(*Ref(GameManager::UI->GetUIForm(form)));
}

/// From the back of the screen to the front.
inline std::vector<std::string> VisibleForms() {
  std::vector<std::string> names;
  for (const UIForm* form : GameManager::UI->GetNode()->GetComponentsInChildren<UIForm>()) {
    if (!form->UIFormName().empty()) names.push_back(form->UIFormName());
  }
  return names;
}

}  // namespace pellor
