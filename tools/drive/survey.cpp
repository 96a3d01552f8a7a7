/*
 * Reads from the scene which nodes and forms can be seen, and whether a touch would reach them.
 * `VisibleNodes` walks the scene in drawing order, and both searches build on its list, so what is
 * drawn later counts as lying on top. The results hold plain node pointers and describe the moment
 * of the call, so take them afresh after the scene has run on.
 */
#include "drive/survey.h"

#include <cxxabi.h>

#include <algorithm>

#include "board/editor/pellor_level_type_panel.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_form.h"
#include "player/rewards/panels/reward_panel.h"

namespace pellor {
namespace {

std::string ClassName(const Component& component) {
  // The demangled name is allocated with `malloc`, hence `free` as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> spelt(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = spelt.get();
  // "pellor::GameQuitPanel" gives "GameQuitPanel". Without a colon, `rfind` gives `npos`, and
  // adding 1 wraps to 0, which keeps the whole name.
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace

bool VisibleNode::Tappable() const {
  const Control* control = node->GetComponent<Control>();
  // A control decides by its own readiness; a node without one needs a pointer handler.
  if (control ? !control->interactable : !node->GetComponent<PointerHandler>()) return false;
  const Node* touched = Scene::Instance().HitTest(Screen::PixelToCanvas(pixels.Center()));
  const Node* modal = Input::Instance().modal.Get();
  // The touch may land on a child, so its nearest handler is compared with this node's. While a
  // modal node is set, anything outside it is out of reach.
  return touched && touched->GetComponentInParent<PointerHandler>() == node->GetComponent<PointerHandler>() &&
         (!modal || node->IsWithin(modal));
}

std::vector<VisibleNode> VisibleNodes() {
  std::vector<VisibleNode> nodes;
  Scene::Instance().ForEachVisible([&](Node& node, const Placement& placement, const Rect& clip) {
    const Rect shown = placement.toCanvas.Bounds(placement.rect).Intersect(clip);
    // A negative size means that the clip leaves nothing; a size of zero is kept.
    if (shown.Size().x < 0 || shown.Size().y < 0) return;
    // Canvas y runs upwards and pixel y downwards, so the canvas's upper left corner becomes the
    // least pixel corner.
    nodes.push_back({&node, {Screen::CanvasToPixel(shown.At({0, 1})), Screen::CanvasToPixel(shown.At({1, 0}))}});
  });
  return nodes;
}

std::optional<VisibleNode> FindVisibleNode(std::string_view id) {
  // The slash makes whole path parts match: "Close_Btn" finds "Panel/Close_Btn" but not
  // "Panel/BigClose_Btn".
  const std::string ending = "/" + std::string(id);
  const std::vector<VisibleNode> nodes = VisibleNodes();
  const auto match = std::find_if(nodes.rbegin(), nodes.rend(), [&](const VisibleNode& visible) {
    // The name is compared first, which spares building the path of most nodes that cannot match.
    return id.ends_with(visible.node->name) && ("/" + visible.node->Path()).ends_with(ending);
  });
  return match == nodes.rend() ? std::nullopt : std::optional(*match);
}

std::vector<VisibleForm> VisibleForms() {
  std::vector<VisibleForm> forms;
  for (const VisibleNode& visible : VisibleNodes()) {
    for (const auto& component : visible.node->Components()) {
      const auto* panel = dynamic_cast<const RewardPanel*>(component.get());
      if (!IsFormOrPanel(*component) || (panel && !panel->IsVisible())) continue;
      const auto host =
          std::ranges::find_if(forms, [&](const VisibleForm& form) { return visible.node->IsWithin(form.node); });
      // Goes in front of the first form that contains it, or at the end if none does. A host H
      // followed by its inner form C gives C, H.
      forms.insert(host, {visible.node, ClassName(*component)});
    }
  }
  return forms;
}

bool IsFormOrPanel(const Component& component) {
  return dynamic_cast<const UIForm*>(&component) || dynamic_cast<const RewardPanel*>(&component) ||
         dynamic_cast<const Pellor_LevelTypePanel*>(&component);
}

}  // namespace pellor
