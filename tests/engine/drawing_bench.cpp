/*
 * Times whole frames of moving and still scenes, and text that is laid out again on each pass. The
 * global allocation functions are replaced to count, so RunFrames can fail a scene that allocates
 * or takes too many draw calls, besides timing it. Each benchmark builds its own engine and hangs
 * its nodes under the root.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/engine.h"
#include "engine/render/frame_steps.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/text/shaping.h"
#include "engine/text/text.h"
#include "engine/ui/picture.h"

namespace {
// Counted per thread, so what other threads allocate does not disturb a measurement.
thread_local int64_t allocations = 0;
}

// The standard array and nothrow forms come through here by default and are counted too; the forms
// for over-aligned types do not.
[[gnu::noinline]] void* operator new(size_t bytes) {
  ++allocations;
  if (void* memory = std::malloc(bytes)) return memory;
  throw std::bad_alloc();
}
// Memory comes from malloc above, so both forms of delete must give it back with free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace pellor {
namespace {

constexpr float kFrame = 1 / 60.0f;

class Orbit : public Component {
  void Update() override {
    // Rotation and position both change in every update, so no sprite can count as still.
    node->rotation += 2;
    node->anchoredPosition += Direction(node->rotation);
  }
};

// Lays the sprites out in rows of 25, so a thousand fill 40 rows. They share one sprite and thus
// one texture. The pointers returned are borrowed, as the nodes belong to the scene.
std::vector<Node*> AddSprites(int count) {
  const auto sprite = std::make_shared<SpriteData>(SpriteData{
      .texture = Texture::FromBitmap({{1, 1}, {255, 255, 255, 255}}), .uv = {{0, 0}, {1, 1}}, .size = {64, 64}});
  std::vector<Node*> nodes;
  for (int index = 0; index < count; ++index) {
    Node* node = nodes.emplace_back(Node::Root()->CreateChild("Sprite"));
    node->sizeDelta = sprite->size;
    node->anchoredPosition = {index % 25 * 36 - 450, index / 25 * 40 - 800};
    node->AddComponent<Picture>()->sprite = sprite;
  }
  return nodes;
}

/// Times whole frames, and fails unless each keeps to the draw list's calls and allocates nothing.
void RunFrames(benchmark::State& state, Engine& engine) {
  DrawList list;
  // Measures around Tick and Draw alone, which leaves out what the benchmark library allocates
  // between frames.
  const auto frame = [&] {
    const int64_t before = allocations;
    engine.Tick(kFrame);
    engine.Draw(list);
    return allocations - before;
  };
  // Lets the first frames grow the buffers that later ones reuse; the same list serves throughout
  // for that reason.
  for (int warmUp = 0; warmUp < 3; ++warmUp) frame();

  int64_t allocated = 0;
  for (auto _ : state) allocated += frame();
  // The calls that a renderer which drew the frame before issues for it.
  list.PlanAgain({.pixels = {1080, 1920}});
  frame();
  const int calls = list.Planned().Counts(list, Counting::Calls).drawCalls;
  state.counters["draw_calls"] = calls;
  state.counters["quads"] = list.Vertices().size() / 4;
  state.counters["allocations"] = allocated;
  if (calls > tuning::kMostDrawCalls) state.SkipWithError("The frame took too many draw calls");
  // The sum over the timed frames has to be zero, so a single allocation in one of them is enough
  // to fail.
  if (allocated > 0) state.SkipWithError("A frame allocated memory");
}

void ThousandMovingSprites(benchmark::State& state) {
  Engine engine;
  for (Node* node : AddSprites(1000)) node->AddComponent<Orbit>();
  RunFrames(state, engine);
}
BENCHMARK(ThousandMovingSprites)->Unit(benchmark::kMillisecond);

void StillScreenWithText(benchmark::State& state) {
  Engine engine;
  for (Node* node : AddSprites(50)) {
    Text* label = node->CreateChild("Label")->AddComponent<Text>();
    label->format.fit = TextFit::Both;
    label->SetPreset("Btn_Green");
    label->SetText("Level <color=#ffe040>27</color> 关卡");
  }
  RunFrames(state, engine);
}
BENCHMARK(StillScreenWithText)->Unit(benchmark::kMillisecond);

void ChangingCounter(benchmark::State& state) {
  Engine engine;
  Text* label = Node::Root()->CreateChild("Counter")->AddComponent<Text>();
  int coins = 1000;
  for (auto _ : state) {
    // The number grows on each pass, so the text is never the one already shown, and Rebuild does
    // the layout without a frame.
    label->SetText(std::to_string(++coins));
    label->Rebuild();
  }
}
BENCHMARK(ChangingCounter)->Unit(benchmark::kMicrosecond);

/// A prompt wrapped into a box, laid out afresh each time: shaping, line breaking and evening out the lines.
void WrappedPrompt(benchmark::State& state, const char* prompt, const char* rules) {
  Engine engine;
  SetLineBreakRules(rules);
  Node* node = Node::Root()->CreateChild("Prompt");
  node->SetSize({640, 400});
  Text* label = node->AddComponent<Text>();
  label->format.wrap = true;
  const std::string text = prompt;
  for (auto _ : state) {
    // The trailing space makes the two texts differ, so neither call sets what is already there.
    // One pass therefore times two layouts.
    label->SetText(text + " ");
    label->Rebuild();
    label->SetText(text);
    label->Rebuild();
  }
}
BENCHMARK_CAPTURE(WrappedPrompt, English, "Match <color=#ffe040>3 tiles</color> to clear them. A full rack loses!", "")
    ->Unit(benchmark::kMicrosecond);
// The locale keyword lw=phrase asks for line breaks between phrases rather than between almost any
// two characters.
BENCHMARK_CAPTURE(WrappedPrompt, Japanese, "同じタイル<color=#ffe040>3枚</color>で消えるよ。ラックが満杯で負け！",
                  "ja@lw=phrase")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WrappedPrompt, Thai, "ผ่านด่านเพื่อสะสม<color=#ffe040>เหรียญตรา</color> แล้วแซงผู้เล่นคนอื่น!", "")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellor
