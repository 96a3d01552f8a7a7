/*
 * Opens a form or widget by name and waits until it can be seen. Sample files register openers
 * during static initialisation; a name without one is shown directly if it is a form, and
 * otherwise has its layout built. `ShowSample` first brings start-up to its end, then chooses
 * among these three ways. The two commands at the bottom offer the opening and the sorted list of
 * names to the driver.
 */
#include "drive/samples.h"

#include <algorithm>
#include <map>
#include <set>

#include "drive/commands.h"
#include "drive/survey.h"
#include "engine/assets/assets.h"
#include "engine/layout/layouts.h"
#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"
#include "player/records/player_behavior_model.h"

namespace pellor {
namespace {

constexpr std::string_view kSplash = "SplashLoadingMenuManager";
constexpr float kPatience = 10;

// A local static exists as soon as the first sample registers, whatever order the files are
// initialised in.
auto& Samples() {
  static std::map<std::string_view, void (*)(Driver&)> samples;
  return samples;
}

bool IsForm(std::string_view layout) {
  const std::unique_ptr<Component> component = MakeComponent(layout);
  return component && IsFormOrPanel(*component);
}

}  // namespace

// Gives false for a name already taken, whose first opener stays.
bool RegisterSample(std::string_view form, void (*open)(Driver& driver)) {
  return Samples().emplace(form, open).second;
}

std::vector<std::string> SampleNames() {
  std::set<std::string> names;
  for (const auto& [name, open] : Samples()) names.emplace(name);
  for (const std::string& layout : Assets::Addresses(AssetKind::Layout)) {
    if (IsForm(layout)) names.insert(layout);
  }
  return {names.begin(), names.end()};
}

void ShowSample(Driver& driver, const std::string& name) {
  // The end of start-up hides every form.
  if (name != kSplash && !driver.Started()) {
    PlayerBehaviorModel::Instance().RecordHelpFirstGuide();
    driver.RunUntil([&] { return driver.Started(); }, kPatience);
    driver.Wait(0.5f);
  }
  if (const auto sample = Samples().find(name); sample != Samples().end()) {
    sample->second(driver);
  } else if (IsForm(name)) {
    GameManager::UI->ShowUIForm(name);
  } else if (!Layouts::Instantiate(name, nullptr)) {
    throw std::runtime_error("cannot show " + name);
  } else {
    // A bare layout is no form, so the wait below does not apply.
    return driver.RunFrames();
  }
  // A sample may also be of a widget, which is known by its node.
  if (IsForm(name) || !driver.RunUntil([&] { return driver.IsVisible(name) || driver.FindVisible(name); }, kPatience)) {
    // Forms come straight here; a widget does so when neither its class nor its node showed in
    // time.
    driver.Until(name, kPatience);
  }
}

void ReopenHomePanel(Driver& driver) {
  constexpr std::string_view kHome = "MapTopPanelManager";
  GameManager::UI->HideUIForm(kHome);
  // Showing the panel while it is still visible would not count as opening it anew.
  driver.RunUntil([&] { return !driver.IsVisible(kHome); }, kPatience);
  GameManager::UI->ShowUIForm(kHome);
}

DRIVE_COMMAND(show) { ShowSample(driver, arguments.Word()); }

DRIVE_COMMAND(catalogue) { answer["forms"] = SampleNames(); }

}  // namespace pellor
