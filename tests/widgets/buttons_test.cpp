/*
 * Plays taps on buttons built from scraps of layout and checks what reaches their listeners. A
 * `DelayButton` delivers its click some frames after `Click`, so the tests look before and after
 * running a tenth of a second. The last two tests cover the sliding switch and the helper that
 * fills a container from its first child.
 */
#include "engine/layout/layouts.h"
#include "support/framework_fixture.h"
#include "widgets/buttons/switch_button.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

class Buttons : public FrameworkTest {
 protected:
  static Node* Build(std::string_view xml) { return Layouts::InstantiateText("Test", xml, nullptr); }

  int clicks = 0;
  // Given to `OnInit` as the listener, so `clicks` counts delivered clicks and not calls of
  // `Click`.
  Action count = [this] { ++clicks; };
};

TEST_F(Buttons, TwoQuickTapsClickOnceAfterTheDelay) {
  int vibrations = 0;
  VantorUtility::Hooks::Instance().vibrate = [&](EVibatorType) { ++vibrations; };
  auto* button = Build("<DelayButton/>")->GetComponent<DelayButton>();
  button->OnInit(scope, count);
  // A second `OnInit` must replace the first listener, or the single click would count twice.
  button->OnInit(scope, count);
  button->Click();
  button->Click();
  EXPECT_EQ(clicks, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(vibrations, 1);
}

TEST_F(Buttons, AClickOnItsWayIsDroppedByAResetOrByHiding) {
  auto* button = Build("<DelayButton/>")->GetComponent<DelayButton>();
  button->Click();
  button->OnReset();
  // The listener is added after the reset, so a click that outlived the reset would be counted.
  button->OnInit(scope, count);
  RunSeconds(0.1f);
  button->Click();
  button->GetNode()->SetActive(false);
  RunSeconds(0.1f);
  EXPECT_EQ(clicks, 0);
  // Neither click was delivered, yet the button must not be left switched off.
  EXPECT_TRUE(button->interactable);
}

TEST_F(Buttons, AButtonSwitchedOffWhileItsClickWaitsStaysOffAndDoesNotClick) {
  auto* button = Build("<DelayButton/>")->GetComponent<DelayButton>();
  button->OnInit(scope, count);
  button->Click();
  button->interactable = false;
  // The end of the wait must not switch back on what the test switched off in the meantime.
  RunSeconds(0.1f);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->interactable);
  button->interactable = true;
  button->Click();
  RunSeconds(0.1f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, ASlidingSwitchArrivesAndTakesTapsAgain) {
  Node* node = Build(R"(<SwitchButton><Node id="on"/><Node id="off"/><Node id="body"/></SwitchButton>)");
  auto* button = node->GetComponent<SwitchButton>();
  button->onClick.Add(scope, [=] { button->ShowStatusChangeAnim(!button->IsOn(), true); });
  button->Click();
  // Two taps in a row must toggle once: a second toggle would slide the switch back to off.
  button->Click();
  RunSeconds(0.3f);
  EXPECT_TRUE(button->IsOn() && button->interactable);
  EXPECT_FALSE(node->Find("off")->ActiveSelf());
  EXPECT_FLOAT_EQ(button->body->LocalPosition().x, 52);
}

TEST_F(Buttons, FillingAContainerClonesOrHidesChildren) {
  Node* list = Build("<Node><Node/></Node>");
  EXPECT_EQ(VantorUtility::FillObjectWithFirstChild(list, 5).size(), 5);
  // Going from five to three hides the surplus children instead of deleting them, so index 3 still
  // exists and is inactive while index 2 is the last one shown.
  EXPECT_EQ(VantorUtility::FillObjectWithFirstChild(list, 3).size(), 3);
  EXPECT_TRUE(list->Child(2)->ActiveSelf());
  EXPECT_FALSE(list->Child(3)->ActiveSelf());
}

}  // namespace
}  // namespace pellor
