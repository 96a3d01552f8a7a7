/*
 * Exercises the scene tree in a running engine: hooks, ownership, handles, reparenting, canvas
 * scaling, hit testing and input. Two small components write what happens to them into a trace,
 * which the tests compare. Where geometry matters, trees are built from layouts written as text,
 * and the expected results follow from their sizes, clips and scales.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/layout/layouts.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace pellor {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace(trace) {}
  Action onDestroy;

 private:
  void Awake() override { trace.push_back("awake"); }
  void Start() override { trace.push_back("start"); }
  void OnEnable() override { trace.push_back("enable"); }
  void OnDisable() override { trace.push_back("disable"); }
  void OnDestroy() override {
    trace.push_back("destroy");
    Invoke(onDestroy);
  }

  Trace& trace;
};

// The trace outlives the engine, whose end still runs hooks.
struct Traced {
  Trace trace;
};
// Bases are destroyed in reverse order, so Traced has to come first.
class SceneTest : public Traced, public EngineTest {};

TEST_F(SceneTest, HooksFollowActivityInTheHierarchy) {
  Node* parent = Node::Root()->CreateChild("parent");
  parent->SetActive(false);
  parent->CreateChild("child")->AddComponent<Probe>(trace);
  // Under an inactive parent even "awake" is held back.
  EXPECT_THAT(trace, ElementsAre());
  parent->SetActive(true);
  RunFrames(2);
  parent->SetActive(false);
  parent->SetActive(true);
  RunFrames();
  // The hooks run within Destroy, as the check follows with no frame between. Switching the parent
  // off and on gave a second "enable" but no second "awake" or "start".
  parent->Destroy();
  EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "disable", "enable", "disable", "destroy"));
}

TEST_F(SceneTest, ADestroyedOwnersWorkNeverRunsWhicheverPieceOfItDestroysIt) {
  Signal<> signal;
  const std::vector<std::function<void(Node*, Action)>> kinds = {
      [](Node* owner, Action work) { Tween(owner).Interval(0).OnComplete(owner, work); },
      [](Node* owner, Action work) { Tween(owner).Sequence().AppendCallback(owner, work).AppendCallback(owner, work); },
      [](Node* owner, Action work) { Delay(owner, 0, work); },
      [](Node* owner, Action work) { Assets::LoadSpriteAsync(owner, "Kit[star]", [work](Sprite) { work(); }); },
      [](Node* owner, Action work) { Layouts::InstantiateAsync(owner, "Card", nullptr, [work](Node*) { work(); }); },
      [&](Node* owner, Action work) { signal.Add(owner, work); },
  };
  // Each kind gets a turn at being started first, with every kind queued behind it on the same
  // owner. Whichever runs first destroys the owner, so the count must stop at 1.
  for (size_t first = 0; first < kinds.size(); ++first) {
    Node* owner = Node::Root()->CreateChild("owner");
    int runs = 0;
    const Action work = [&] {
      ++runs;
      owner->Destroy();
    };
    kinds[first](owner, work);
    for (const auto& start : kinds) start(owner, work);
    // The signal is the last kind and fires only when emitted, so on its turn that happens before
    // a frame lets the others run.
    if (first + 1 == kinds.size()) signal.Emit();
    RunFrames(3);
    // A listener left behind by the dead owner would raise the count here.
    signal.Emit();
    EXPECT_EQ(runs, 1) << "kind " << first;
  }
}

// A handle gives up its pointer only through Get(), so that every escape shows in the code.
static_assert(!std::is_convertible_v<Ref<Node>, Node*> && !std::is_convertible_v<Ref<Node>, bool>);
// Testing a handle needs an explicit conversion, as in an if, while a raw pointer becomes a handle
// implicitly.
static_assert(std::is_constructible_v<bool, Ref<Node>> && std::is_convertible_v<Node*, Ref<Node>>);

TEST_F(SceneTest, AHookMayRescueAChildFromATreeBeingDestroyed) {
  Node* doomed = Node::Root()->CreateChild("doomed");
  const Ref<Node> kept = doomed->CreateChild("kept");
  const Ref<Node> lost = doomed->CreateChild("lost");
  doomed->AddComponent<Probe>(trace)->onDestroy = [&] { kept->SetParent(Node::Root()); };
  doomed->Destroy();
  RunFrames();
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->ActiveInHierarchy());
  EXPECT_FALSE(lost);
  EXPECT_TRUE(lost == nullptr && lost.Get() == nullptr);
  // The arrow of an emptied handle throws instead of following a null pointer.
  EXPECT_THROW(lost->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, ReparentingCanKeepANodeWhereItIs) {
  Node* tree = Layouts::InstantiateText("test", R"(<Node anchor="fill">
      <Node pos="100 200" scale="2" rotation="90" size="400"><Node id="mover" anchor="fill-top" size="0 50"/></Node>
      <Node id="home" anchor="bottom-left" scale="0.5" size="100"/></Node>)",
                                        nullptr);
  Node* mover = tree->Find("mover");
  const Rect before = mover->CanvasRect();
  // The old parent doubles and turns the node and the new one halves it, so its local values must
  // change for the canvas rect to stay.
  mover->SetParent(tree->Find("home"), true);
  EXPECT_THAT(mover->CanvasRect().min, IsNear(before.min));
  EXPECT_THAT(mover->CanvasRect().max, IsNear(before.max));
}

TEST_F(SceneTest, TheCanvasKeepsItsWidthOnTallScreensAndItsHeightOnWideOnes) {
  Screen::SetPixelSize({540, 1260});
  // The width of 540 pixels becomes 1080 units, so 1260 becomes 2520. Pixels start at the top
  // left, the canvas at its centre with y upwards.
  EXPECT_THAT(Node::Root()->Size(), IsNear(Vec2(1080, 2520)));
  EXPECT_THAT(Screen::PixelToCanvas({0, 0}), IsNear(Vec2(-540, 1260)));
  Screen::SetPixelSize({1536, 2048});
  // Here 2048 pixels become 1920 units, a factor of 0.9375, and 1536 become 1440. The root stays
  // 1080 wide within that.
  EXPECT_THAT(Node::Root()->Size(), IsNear(Vec2(1080, 1920)));
  EXPECT_THAT(Screen::Canvas().Size(), IsNear(Vec2(1440, 1920)));
}

TEST_F(SceneTest, TouchesGoToTheTopmostCatcherThatIsNotCutAway) {
  Layouts::InstantiateText("test", R"(<Node>
      <Node id="raised" size="100" pos="-300 0" sortingOrder="10" catchesTouches="true"/>
      <Node id="back" size="1000" catchesTouches="true"/>
      <Node size="200" clips="true"><Node id="cut" size="500" catchesTouches="true"/></Node>
      <Node id="holder" size="200" pos="0 -300" clips="true" clipInset="0 0 0 120" catchesTouches="true">
        <Node id="inset" size="200" catchesTouches="true"/>
      </Node>
      <Node size="1000" ignoresTouches="true">
        <Node size="1000" catchesTouches="true"/><Node size="1000" sortingOrder="20" catchesTouches="true"/>
      </Node>
      <Node size="1000" scale="0" catchesTouches="true"/></Node>)",
                           nullptr);
  // The clip leaves "cut" 100 units to each side of the centre, so at x = 200 the touch falls to
  // "back", although "cut" itself reaches 250. "raised" wins by its sorting order although "back"
  // comes later.
  EXPECT_EQ(Scene::Instance().HitTest({0, 0})->name, "cut");
  EXPECT_EQ(Scene::Instance().HitTest({200, 0})->name, "back");
  EXPECT_EQ(Scene::Instance().HitTest({-300, 0})->name, "raised");
  EXPECT_EQ(Scene::Instance().HitTest({0, 900}), nullptr);
  // The inset cuts the bottom 120 of what the holder holds, while the holder keeps its size and its touches.
  EXPECT_EQ(Scene::Instance().HitTest({0, -250})->name, "inset");
  // The holder spans y from -400 to -200 and its inset cuts what lies below -280, so -250 meets
  // "inset" and -350 only the holder.
  EXPECT_EQ(Scene::Instance().HitTest({0, -350})->name, "holder");
  EXPECT_THAT(Scene::Instance().HitTest({0, -250})->Parent()->Size(), IsNear(Vec2(200)));
}

/// Notes what reaches it; entering, it shows the cover.
class Touchable : public Component, public HoverHandler {
 public:
  Touchable(Trace& trace, Node* cover) : trace(trace), cover(cover) {}

 private:
  void OnPointerEnter(const PointerEvent&) override {
    trace.push_back(GetNode()->name + " entered");
    if (cover) cover->SetActive(true);
  }
  void OnPointerDown(const PointerEvent&) override { trace.push_back(GetNode()->name + " pressed"); }

  Trace& trace;
  Node* cover;
};

TEST_F(SceneTest, APressGoesToWhatTheHoverItCameWithPutUnderTheFinger) {
  Node* button = Node::Root()->CreateChild("button");
  Node* cover = Node::Root()->CreateChild("cover");
  for (Node* node : {button, cover}) {
    node->SetSize(Vec2(200));
    node->catchesTouches = true;
  }
  // Hidden at first, so that the hover finds the button.
  cover->SetActive(false);
  button->AddComponent<Touchable>(trace, cover);
  cover->AddComponent<Touchable>(trace, nullptr);
  // Hover and press arrive in the same frame, and the press must look for its target anew after
  // the hover.
  Input::Instance().Press(Screen::CanvasToPixel({0, 0}));
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("button entered", "cover pressed"));
}

}  // namespace
}  // namespace pellor
