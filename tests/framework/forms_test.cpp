/*
 * Drives the UI component through showing, hiding, failing and destroying forms, and checks what
 * is visible and which callbacks ran. Forms are requested by name or type and appear only after
 * frames have been run, so the tests alternate requests with frames. Probe forms write their calls
 * into notes kept per name, which the tests read and also use to steer a form, for instance to
 * hold it back or make it throw.
 */
#include "engine/ui/button.h"
#include "framework/ui/loading_menu.h"
#include "support/framework_fixture.h"
#include "support/probe_forms.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Forms : public FrameworkTest {
 protected:
  // The body runs after the member initialisers below, so the helper is already installed when the
  // kinds are set.
  Forms() { helper.kinds["Home"] = helper.kinds["Shop"] = {UIFormType::CenterUI}; }

  // Requests the form, runs two frames so that it can load and open, then looks it up. For a form
  // that exists already it gives back the same object.
  UIForm* Show(std::string_view name, UserData userData = {}) {
    ui.ShowUIForm(name, std::move(userData));
    RunFrames(2);
    return ui.GetUIForm(name);
  }

  GameUIComponent& ui = *GameManager::UI;
  ProbeFormHelper& helper = ProbeFormHelper::Install();
};

TEST_F(Forms, AFullScreenFormGoesThroughItsLifeCycleAndIsReused) {
  UIForm* home = Show("Home", "!");
  ProbeNotes& notes = NotesOf("Home");
  // The exchange empties the notes, so the next expectation sees only the calls made by hiding.
  // The "!" is the user data handed to Show.
  EXPECT_THAT(std::exchange(notes.calls, {}), ElementsAre("Init!", "Show", "Show"));

  const Owner opening = dynamic_cast<Probe<CenterForm>*>(home)->Opening();
  home->SetHideAction(scope, [&] { notes.calls.push_back("finished"); });
  ui.HideUIForm("Home", scope, [&] { notes.calls.push_back("hidden"); });
  // The form's own hide action runs before the callback given to HideUIForm, hence "finished"
  // ahead of "hidden".
  EXPECT_THAT(notes.calls, ElementsAre("Hide", "Reset", "Reset", "Release", "finished", "Hide", "Reset", "hidden"));
  EXPECT_FALSE(opening.Alive());
  EXPECT_EQ(Show("Home"), home);
}

TEST_F(Forms, AFormStaysUnseenUntilItIsReady) {
  int shown = 0;
  ui.ShowUIForm("Gift", scope, [&](UIForm&) { ++shown; });
  ui.ShowUIForm("Gift", scope, [&](UIForm&) { ADD_FAILURE() << "a request during the load is dropped"; });
  RunFrames();
  // Readiness is withdrawn after one frame, while the first request is still waiting. Its callback
  // must run once in the end, and that of the second request not at all.
  NotesOf("Gift").ready = false;
  ui.OnReset();
  RunFrames(5);
  EXPECT_THAT(VisibleForms(), IsEmpty());
  NotesOf("Gift").ready = true;
  RunFrames(5);
  EXPECT_THAT(VisibleForms(), ElementsAre("Gift"));
  EXPECT_EQ(shown, 1);
}

// Home and Shop are set up as CenterUI, so the later Shop covers Home, as Rate covers Gift. Hiding
// the upper two brings the lower two back without a new request.
TEST_F(Forms, OnlyTheTopScreenAndTheTopPopupAreSeen) {
  for (const char* name : {"Home", "Gift", "Shop", "Rate"}) Show(name);
  EXPECT_THAT(VisibleForms(), ElementsAre("Shop", "Rate"));
  ui.HideUIForm("Shop");
  ui.HideUIForm("Rate");
  EXPECT_THAT(VisibleForms(), ElementsAre("Home", "Gift"));
  Show("FuzzyBoundary");
  ui.HideAllUIForm();
  EXPECT_THAT(VisibleForms(), ElementsAre("FuzzyBoundary"));
}

TEST_F(Forms, TheVeilLeavesThePopupInViewAndLiftsOnlyAfterThreeSeconds) {
  Show("Gift");
  Button* veil = Show("LoadingMenu")->GetNode()->GetComponentInChildren<Button>();
  // This click comes only two frames after the veil opened and must have no effect; the one after
  // 3.1 seconds hides it.
  veil->Click();
  EXPECT_THAT(VisibleForms(), ElementsAre("Gift", "LoadingMenu"));
  RunSeconds(3.1f);
  veil->Click();
  EXPECT_THAT(VisibleForms(), ElementsAre("Gift"));
}

TEST_F(Forms, HidingCancelsAShowThatIsStillLoading) {
  ui.ShowUIForm<LoadingMenu>();
  bool hidden = false;
  // No frame has run since the request, so the show is still pending. The hide callback is owed
  // all the same, and a later show must work.
  ui.HideUIForm<LoadingMenu>(scope, [&] { hidden = true; });
  RunFrames(5);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(ui.HasUIForm<LoadingMenu>());
  EXPECT_NE(Show("LoadingMenu"), nullptr);
}

TEST_F(Forms, AFormThatCannotBeBuiltOrThrowsReportsFailure) {
  ExpectError("Create UI form NoSuchForm fail");
  ExpectError("Get Asset NoSuchForm GetDownloadSize Error");
  ExpectError("Show UI form Gift fail");
  int failures = 0;
  helper.real.insert("NoSuchForm");
  ui.ShowUIForm("NoSuchForm", scope, {}, [&] { ++failures; });
  Show("Gift");
  // Gift is already open here. Showing it again runs its initialisation once more, and the throw
  // there must reach the failure callback and leave no loaded form behind.
  NotesOf("Gift").duringInit = [] { throw std::runtime_error("broken"); };
  ui.ShowUIForm("Gift", scope, {}, [&] { ++failures; });
  RunFrames(3);
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(log.Contains("Create UI form NoSuchForm fail"));
  EXPECT_THAT(ui.GetAllLoadedUIForms(), IsEmpty());
}

TEST_F(Forms, AFormMayBeHiddenFromInsideItsOwnHiding) {
  UIForm* gift = Show("Gift");
  // The action hides the form again while it is being hidden, which must neither recurse nor log
  // an error.
  gift->SetHideAction(scope, [&] { gift->Hide(); });
  gift->Hide();
  gift->Hide();
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_EQ(Show("Gift"), gift);
}

TEST_F(Forms, HiddenFormsAreDestroyedOneAtATimeOldestFirst) {
  // These references turn false once the form is destroyed. After 260 frames only the form hidden
  // first is gone; the second needs another 260.
  const Ref<UIForm> first = Show("Gift"), second = Show("Rate");
  first->Hide();
  second->Hide();
  RunFrames(260);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  RunFrames(260);
  EXPECT_FALSE(second);
}

TEST_F(Forms, NestedFormsFollowTheirParentAndKeepTheirPlace) {
  UIForm* home = Show("Home");
  home->GetNode()->CreateChild("Backdrop");
  auto* entrance = home->GetNode()->CreateChild("Entrance")->AddComponent<Probe<UIForm>>();
  home->RegisterUIForms({entrance});
  Show("Home");
  EXPECT_TRUE(entrance->IsAvailable());
  // Backdrop was created first and holds index 0, so the nested form has to stay at 1 when it is
  // opened.
  EXPECT_EQ(entrance->GetNode()->SiblingIndex(), 1);
  const Owner opening = entrance->Opening();
  home->Hide();
  EXPECT_FALSE(opening.Alive());
}

}  // namespace
}  // namespace pellor
