/*
 * Runs an ImGuiLayer in the engine with one debug window and checks its drawing, touches, typing
 * and recovery from an exception. The window is built by the onGui callback as frames run, and the
 * callback leaves what it sees in the fixture's members. A test therefore changes the input first,
 * runs frames, and reads those members afterwards.
 */
#include "engine/debug/imgui_layer.h"

#include <imgui.h>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "support/engine_fixture.h"

namespace pellor {
namespace {

class ImGuiLayerTest : public EngineTest {
 protected:
  ImGuiLayerTest() {
    layer->GetNode()->Stretch();
    layer->AddCharacters("调试");
    layer->onGui = [this] {
      ImGui::SetNextWindowPos({100, 100});
      ImGui::SetNextWindowSize({600, 600});
      ImGui::Begin("调试");
      // Button is true only in a frame that completes a click, so the sum counts clicks, not
      // frames.
      clicks += ImGui::Button("Press", {500, 200});
      ImGui::InputText("Name", name.data(), name.size());
      // GetItemRectMin speaks of the item just submitted, so this must directly follow InputText.
      field = {ImGui::GetItemRectMin().x + 20, ImGui::GetItemRectMin().y + 20};
      hasChinese = ImGui::GetFont()->FindGlyphNoFallback(u'调');
      ImGui::End();
    };
    RunFrames(2);
  }

  void Tap(Vec2 pixel) {
    input.Press(pixel);
    input.Release();
    RunFrames(3);
  }
  static bool Catches(Vec2 pixel) { return Scene::Instance().HitTest(Screen::PixelToCanvas(pixel)); }

  Input& input = Input::Instance();
  ImGuiLayer* layer = Node::Root()->CreateChild("Debug")->AddComponent<ImGuiLayer>();
  int clicks = 0;
  std::array<char, 32> name{};
  Vec2 field{0};
  bool hasChinese = false;
};

TEST_F(ImGuiLayerTest, ItsWindowIsDrawnAndCatchesOnlyTheTouchesOnIt) {
  DrawList list;
  engine.Draw(list);
  EXPECT_EQ(list.DrawCalls(), 1);
  EXPECT_TRUE(hasChinese);
  // The window spans 100 to 700 on both axes: x = 650 is within it, 750 beyond.
  EXPECT_TRUE(Catches({650, 650}));
  EXPECT_FALSE(Catches({750, 650}));
  Tap({300, 300});
  EXPECT_EQ(clicks, 1);

  layer->SetEnabled(false);
  EXPECT_FALSE(Catches({650, 650}));
}

TEST_F(ImGuiLayerTest, AFieldTakesTypingAndEveryKeyPress) {
  Tap(field);
  input.Type("ab关卡");
  RunFrames();
  // Both presses come before the next frame and must both count: four characters less two leaves
  // "ab".
  input.PressKey(Key::Backspace);
  input.PressKey(Key::Backspace);
  RunFrames(4);
  EXPECT_STREQ(name.data(), "ab");
}

TEST_F(ImGuiLayerTest, AWindowThatThrowsHalfWayIsLoggedAndSurvived) {
  ExpectError("Building a debug window failed");
  layer->onGui = [] {
    ImGui::Begin("Broken");
    throw std::runtime_error("no data");
  };
  RunFrames(2);
  EXPECT_TRUE(log.Contains("no data"));
}

}  // namespace
}  // namespace pellor
