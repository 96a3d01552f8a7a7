/*
 * Builds small node trees from layout XML and checks both the builder and the interface components
 * in them: faults, templates, rows, shared text scales, scrolling, toggles, input fields and
 * dropdowns. A test builds a tree, acts on it by taps, swipes, typing or direct calls, and reads
 * the components. Positions are canvas units with the origin in the middle of the screen and y up.
 * Layout and movement that take time need frames to run before they are checked.
 */
#include "engine/assets/assets.h"
#include "engine/layout/layouts.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "support/engine_fixture.h"
#include "support/finger.h"
#include "support/near.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LayoutTest : public EngineTest {
 protected:
  // Gives null if the layout has a fault. The file name is not opened here, but faults cite it.
  static Node* Build(std::string_view xml) { return Layouts::InstantiateText("Test.xml", xml, nullptr); }
};

TEST_F(LayoutTest, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
  ExpectError("Building a layout failed");
  // Each fault is paired with the start of its message after the file and line.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(<Picture colour="#ffffff"/>)", "<Picture> has no attribute 'colour'"},
      {R"(<Badge size="big"/>)", "size must be one or two numbers, not 'big'"},
      {R"(<Picture mode="Squash"/>)", "mode must be one of Stretch Fit Cover Tile"},
      {R"(<Node anchor="middle"/>)", "no anchor is called 'middle'"},
      {"<ScrollView/>", "<ScrollView> needs a node with the id 'content'"},
      {R"(<InputField><Node id="label"/></InputField>)", "'label' must be a Text"},
      {"<Pictrue/>", "no layout or component class is called 'Pictrue'"},
      {"<Node><clip/></Node>", "<Node> cannot hold <clip>"},
      {"<Node size=3/>", "Error parsing element attribute"},
  };
  for (const auto& [xml, message] : cases) {
    // The log gathers over the whole test, and ElementsAre below allows just one error, so the
    // last case's must go first.
    log.errors.clear();
    EXPECT_EQ(Build("<Node>\n" + xml + "\n</Node>"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Test.xml:2: " + message)));
  }
  // The one node left is the root: the outer <Node>, built around each fault, must be gone too.
  EXPECT_EQ(Scene::Instance().NodeCount(), 1);
}

TEST_F(LayoutTest, TemplatesTakeParametersAndRowsPlaceTheirCopies) {
  // In the repeated copies {n} counts from 1 and {i} from 0, so Badge3 shows "2". Three badges of
  // 100 with two gaps of 10 make 320, and the first one's centre is at -160 + 50 = -110.
  Node* row = Build(R"(<Row spacing="10" fit="true"><Badge id="Badge{n}" repeat="3" text="{i}" size="100"/></Row>)");
  EXPECT_EQ(row->Find("Badge3/Count")->GetComponent<Text>()->GetText(), "2");
  EXPECT_THAT(row->Child(0)->LocalPosition(), IsNear(Vec2(-110, 0)));

  // A fourth badge makes the row 4 * 100 + 3 * 10 = 430 wide, with its last centre at 215 - 50 =
  // 165. The row places it when a frame runs, not on cloning.
  row->Child(1)->Clone(row);
  RunFrames();
  EXPECT_EQ(row->Size().x, 430);
  EXPECT_THAT(row->Child(3)->LocalPosition(), IsNear(Vec2(165, 0)));
}

TEST_F(LayoutTest, ButtonsOfOneSetDrawTheirTextsAtOneScale) {
  // Short, Long and Below agree in button size and in the name of their text, so they form one
  // set. Other differs in the name and Big in the size. The text of Long is the one too wide for
  // its button.
  Node* popup = Build(R"(<Node size="1000 600">
    <Node id="Short" class="SharedTextScale" size="300 100" pos="-320 0"><Text id="Label" text="Go" anchor="fill"/></Node>
    <Node id="Long" class="SharedTextScale" size="300 100" pos="0 0"><Text id="Label" text="Continue playing" anchor="fill"/></Node>
    <Node id="Other" class="SharedTextScale" size="300 100" pos="320 0"><Text id="Count" text="12" anchor="fill"/></Node>
    <Node id="Below" class="SharedTextScale" size="300 100" pos="0 -200"><Text id="Label" text="Go" anchor="fill"/></Node>
    <Node id="Big" class="SharedTextScale" size="500 140" pos="0 200"><Text id="Label" text="Go" anchor="fill"/></Node>
  </Node>)");
  RunFrames(2);
  const auto text = [&](std::string_view path) { return popup->Find(path)->GetComponent<Text>(); };
  const float shrunk = text("Long/Label")->NaturalScale();
  // The scale has to be below 1, or the comparisons after it would hold even if nothing were
  // shared.
  ASSERT_LT(shrunk, 1);
  EXPECT_FLOAT_EQ(text("Short/Label")->format.maxScale, shrunk);
  EXPECT_FLOAT_EQ(text("Short/Label")->TextBounds().Size().y, text("Long/Label")->TextBounds().Size().y);
  EXPECT_FLOAT_EQ(text("Below/Label")->format.maxScale, shrunk) << "a grid is one set";
  EXPECT_EQ(text("Short/Label")->NaturalScale(), 1) << "what it would take alone is kept";
  EXPECT_EQ(text("Other/Count")->format.maxScale, 1) << "another name";
  EXPECT_EQ(text("Big/Label")->format.maxScale, 1) << "another size";

  // With the long text gone nothing in the set needs to shrink, so the shared scale must go back
  // up to 1 and not stay at its lowest.
  text("Long/Label")->SetText("Ok");
  RunFrames(2);
  EXPECT_EQ(text("Short/Label")->format.maxScale, 1);
}

TEST_F(LayoutTest, ADragScrollsInsteadOfClickingAndSpringsBackFromTheEnd) {
  // The content is 2000 taller than the view, so it can move 1000 either way from the middle. At y
  // = -1000 its top meets the view's top, which is the normalized position 1.
  Node* view = Build(
      R"(<ScrollView size="600"><Node id="content" class="Button" size="600 2600" pos="0 -1000"><Node class="Button" id="row" size="600 2600"/></Node></ScrollView>)");
  auto* scroll = view->GetComponent<ScrollView>();
  int clicks = 0;
  view->Find("row")->GetComponent<Button>()->onClick.Add(view, [&] { ++clicks; });
  TapAt(engine, {0, 0});
  // Dragging down from the top end pulls the content past it, to more than 1, until it springs
  // back.
  Swipe(engine, {0, 0}, {0, -250}, 10);
  EXPECT_GT(scroll->NormalizedPosition().y, 1);
  RunSeconds(1);
  EXPECT_EQ(scroll->NormalizedPosition().y, 1);

  Swipe(engine, {0, -200}, {0, 200}, 20);
  const float lifted = scroll->NormalizedPosition().y;
  RunSeconds(3);
  // The content coasts on after the finger has left, by more than a tenth of its range.
  EXPECT_LT(scroll->NormalizedPosition().y, lifted - 0.1f);
  // The one click is from the tap; neither swipe, though begun on the button, may add to it.
  EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, AGroupKeepsExactlyOneToggleOn) {
  // Two toggles of 200 side by side have their centres at x = -100 and 100, where the taps go.
  Node* group = Build(R"(<Row class="ToggleGroup"><Toggle size="200" isOn="true"/><Toggle size="200"/></Row>)");
  const std::vector<Toggle*> toggles = group->GetComponentsInChildren<Toggle>();
  TapAt(engine, {100, 0});
  // The second tap is on the toggle that is already on, which must not leave the group with none.
  TapAt(engine, {100, 0});
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());

  // A toggle that refuses to turn on must also leave the other one on.
  toggles[0]->mayChange = [](bool) { return false; };
  TapAt(engine, {-100, 0});
  EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(LayoutTest, AFieldCountsCharactersAndEndsItsEditOnATouchElsewhere) {
  auto* field = Build(R"(<InputField size="400 100" characterLimit="4"><Text id="label"/></InputField>)")
                    ->GetComponent<InputField>();
  std::vector<std::string> ended;
  field->onEndEdit.Add(field, [&](const std::string& text) { ended.push_back(text); });
  // Typed before the field is touched, so none of it may arrive.
  Input::Instance().Type("deaf");
  TapAt(engine, {0, 0});
  // The limit of 4 counts characters, not bytes: a, ñ, é and 李 fit and xyz is dropped. Backspace
  // then takes off 李 as a whole.
  Input::Instance().Type("añé李xyz");
  Input::Instance().PressKey(Key::Backspace);
  // The field reaches 50 up and down from the middle, so y = 500 is outside it and ends the edit.
  TapAt(engine, {0, 500});
  TapAt(engine, {0, 0});
  // Editing goes on from "añé": é is removed, the two characters without a glyph are left out, and
  // "!" is added.
  Input::Instance().PressKey(Key::Backspace);
  Input::Instance().Type("\U0001F600\u05D0!");
  TapAt(engine, {0, 500});
  EXPECT_THAT(ended, ElementsAre("añé", "añ!")) << "no font draws an emoji or Hebrew";
}

TEST_F(LayoutTest, ADropdownOffersItsOptionsAndTakesTheTappedOne) {
  auto* dropdown = Build(R"(<Dropdown size="300 100"><Text id="caption"/>
      <Column id="list" pos="0 -300"><Text id="item" class="Button" size="300 100"/></Column></Dropdown>)")
                       ->GetComponent<Dropdown>();
  dropdown->SetOptions({"one", "two", "three"});
  TapAt(engine, {0, 0});
  // Three rows of 100 centred on y = -300 lie at -200, -300 and -400, so this taps the third,
  // whose index is 2.
  TapAt(engine, {0, -400});
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_FALSE(dropdown->GetNode()->Find("list")->ActiveSelf());
}

}  // namespace
}  // namespace pellor
