/*
 * Draws a debugging window with tabs above the rest of the game. `Awake` builds its node hidden,
 * starts collecting log lines and registers the first three pages; others join through
 * `RegisterDebuggerWindow`. Each drawing by `DrawWindow` drops the pages whose owner is gone, lays
 * out the tabs and runs the page whose path equals `selectedPath`. The path is thus both the tab's
 * label and the page's key.
 */
#include "framework/debug/debugger_component.h"

#include <imgui.h>

#include <ranges>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "platform/device/device.h"

namespace pellor {
namespace {

constexpr size_t kKeptLines = 100;
constexpr int kAboveEverything = 1000;
constexpr float kMargin = 40;
constexpr float kTabHeight = 96;
constexpr int kTabsPerRow = 2;

void Fact(const char* name, const auto& value) {
  // The text is passed as an argument, because a percent sign in a value would otherwise be read
  // as a format.
  ImGui::TextWrapped("%s", fmt::format("{0}: {1}", name, value).c_str());
}

void DrawSystem() {
  const Device& device = Device::Instance();
  Fact("Model", device.Model());
  Fact("Operating system", device.OperatingSystem());
  Fact("Memory (MB)", device.SystemMemory());
  Fact("Free memory (MB)", device.FreeMemory());
  Fact("Graphics memory (MB)", device.GraphicsMemory());
  Fact("Screen", fmt::format("{0} x {1}", Screen::PixelSize().x, Screen::PixelSize().y));
}

void DrawEnvironment() {
  const Device& device = Device::Instance();
  Fact("Package", device.PackageId());
  Fact("Version", device.AppVersion());
  Fact("System language", device.SystemLanguage());
  Fact("Online", device.IsNetworkReachable());
  Fact("Frame", Time::FrameCount());
  Fact("Nodes", Scene::Instance().NodeCount());
}

ImVec4 ColorOf(LogLevel level) {
  if (level >= LogLevel::Error) return {1, 0.45f, 0.4f, 1};
  return level == LogLevel::Warning ? ImVec4(1, 0.85f, 0.3f, 1) : ImVec4(1, 1, 1, 1);
}

}  // namespace

void DebuggerComponent::Awake() {
  KestrumComponent::Awake();
  Node* window = node->CreateChild("DebuggerWindow");
  window->SetActive(false);
  window->Stretch();
  window->sortingOrder = kAboveEverything;
  layer = window->AddComponent<ImGuiLayer>();
  layer->onGui = [this] { DrawWindow(); };

  Log::OnLine().Add(this, [this](LogLevel level, const std::string& text) {
    lines.push_back({level, text});
    // One line comes in at a time, so dropping one is enough to hold the list at 100.
    if (lines.size() > kKeptLines) lines.pop_front();
  });
  RegisterDebuggerWindow(this, "Console", [this] { DrawConsole(); });
  RegisterDebuggerWindow(this, "Information/System", DrawSystem);
  RegisterDebuggerWindow(this, "Information/Environment", DrawEnvironment);
}

void DebuggerComponent::RegisterDebuggerWindow(Owner owner, std::string path, Action draw) {
  pages.push_back({std::move(owner), std::move(path), std::move(draw)});
}

void DebuggerComponent::DrawWindow() {
  // Done before anything is drawn, since a page's callback may use its owner.
  std::erase_if(pages, [](const Page& page) { return !page.owner.Alive(); });
  const Vec2 size = node->Size() - 2 * kMargin;
  ImGui::SetNextWindowPos({kMargin, kMargin});
  ImGui::SetNextWindowSize({size.x, size.y});
  ImGui::Begin("Debugger", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);

  // Two tabs and the gap between them fill the row: with 1000 available and a gap of 8, each is
  // 496 wide.
  const ImVec2 tabSize{(ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / kTabsPerRow, kTabHeight};
  for (int index = 0; const Page& page : pages) {
    // The selected tab cannot be pressed. `EndDisabled` is called for every tab, because ImGui
    // wants the pair even when the condition is false.
    ImGui::BeginDisabled(page.path == selectedPath);
    if (ImGui::Button(page.path.c_str(), tabSize)) selectedPath = page.path;
    ImGui::EndDisabled();
    // After the first tab the next stays on the row, and after the second a new row begins. With
    // three tabs, the close button lands beside the third.
    if (++index % kTabsPerRow != 0) ImGui::SameLine();
  }
  // Deferred, so that the window is not switched off in the middle of its own drawing.
  if (ImGui::Button("Close", tabSize)) Defer(this, [this] { SetActiveWindow(false); });
  ImGui::Separator();

  ImGui::BeginChild(selectedPath.c_str());
  if (const auto page = std::ranges::find(pages, selectedPath, &Page::path); page != pages.end()) {
    // A page that throws is logged under its path, and the `EndChild` and `End` that ImGui
    // requires are still reached.
    Log::Catching(selectedPath, page->draw);
  }
  ImGui::EndChild();
  ImGui::End();
}

void DebuggerComponent::DrawConsole() {
  // Newest first, so the latest line shows without scrolling.
  for (const Line& line : lines | std::views::reverse) {
    AddCharacters(line.text);
    ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.level));
    ImGui::TextWrapped("%s", line.text.c_str());
    ImGui::PopStyleColor();
  }
}

}  // namespace pellor
