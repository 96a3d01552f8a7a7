#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/debug/imgui_layer.h"
#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"

namespace pellor {

/// The developers' window, reached with `GameManager::GetGameComponent`. It comes with the log and the device's facts;
/// features add pages of their own.
class DebuggerComponent final : public KestrumComponent {
 public:
  bool ActiveWindow() const { return layer->GetNode()->ActiveSelf(); }
  void SetActiveWindow(bool active) { layer->GetNode()->SetActive(active); }

  /// `path` is like "Other/Operations". `draw` makes ImGui calls, inside a region that scrolls.
  void RegisterDebuggerWindow(Owner owner, std::string path, Action draw);
  /// For a page that draws characters beyond Latin-1.
  void AddCharacters(std::string_view utf8) { layer->AddCharacters(utf8); }

 private:
  struct Page {
    Owner owner;
    std::string path;
    Action draw;
  };
  struct Line {
    LogLevel level;
    std::string text;
  };

  void Awake() override;
  void DrawWindow();
  void DrawConsole();

  Ref<ImGuiLayer> layer;
  std::vector<Page> pages;
  std::string selectedPath = "Console";
  std::deque<Line> lines;
};

}  // namespace pellor
