#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/graphic.h"
#include "engine/scene/input.h"

struct ImGuiContext;

namespace pellor {

/// Runs Dear ImGui over its node's rectangle, in canvas units from the top left corner. Its windows catch the touches
/// that land on them and let the rest through. It costs nothing until it first runs.
class ImGuiLayer : public Graphic, public PointerHandler {
 public:
  ImGuiLayer();
  ~ImGuiLayer() override;

  /// Makes these characters available from the next frame on, besides Latin-1. Those already there cost little.
  void AddCharacters(std::string_view utf8);

  void Draw(DrawList& list, const Placement& placement) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// Makes the ImGui calls, once a frame.
  std::function<void()> onGui;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Touch {
    Vec2 position;
    bool down;
  };

  void Update() override;
  void CreateContext();
  void BuildFont();
  void FeedInput();
  void CoverWindows();
  /// From ImGui's space to the node's.
  Affine ToLocal() const;

  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
  std::u32string characters;
  bool fontStale = true;
  std::shared_ptr<Texture> fontTexture;
  /// ImGui polls, so it is given one of each a frame: a quick tap would otherwise go unseen.
  std::deque<Touch> touches;
  std::deque<Key> keys;
  std::vector<Quad> triangles;
  Ref<Node> covers;
  Scope listening;
  Scope typing;
};

}  // namespace pellor
