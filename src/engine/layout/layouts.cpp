/*
 * Builds nodes from expanded elements and wakes them when the tree is whole. The functions in
 * Layouts get an element from the shared library, hand it to LayoutBuilder and turn a thrown fault
 * into a null result. Clone builds again from the element that a node remembers, and lets faults
 * through to its caller. In each node the attributes are read first, then the child nodes are
 * built, and the components bind last.
 */
#include "engine/layout/layouts.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/layout/binder.h"
#include "engine/layout/layout_library.h"

namespace pellor {
namespace {

struct NamedAnchor {
  std::string_view name;
  Rect anchors;
};

constexpr NamedAnchor At(std::string_view name, float x, float y) { return {name, {{x, y}, {x, y}}}; }

// Equal ends on an axis pin the node to that point, and different ends stretch it between them. Y
// grows upward.
constexpr std::array<NamedAnchor, 16> kAnchors = {{
    At("center", 0.5f, 0.5f),
    At("top", 0.5f, 1),
    At("bottom", 0.5f, 0),
    At("left", 0, 0.5f),
    At("right", 1, 0.5f),
    At("top-left", 0, 1),
    At("top-right", 1, 1),
    At("bottom-left", 0, 0),
    At("bottom-right", 1, 0),
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
}};

Rect ReadAnchors(Binder& bind) {
  std::string anchor = "center";
  BIND(anchor);
  const auto named = std::ranges::find(kAnchors, anchor, &NamedAnchor::name);
  if (named != kAnchors.end()) return named->anchors;
  if (anchor.find_first_not_of("0123456789.- ") != std::string::npos) bind.Fail("no anchor is called '" + anchor + "'");
  Insets corners;
  // Here the four numbers mean min x, min y, max x and max y: "0 0.2 1 0.8" spans the full width,
  // and the height from 0.2 to 0.8.
  bind("anchor", corners);
  return {{corners.left, corners.top}, {corners.right, corners.bottom}};
}

void ReadNodeAttributes(Binder& bind, Node& node) {
  bind("id", node.name);
  bind("pos", node.anchoredPosition);
  bind("size", node.sizeDelta);
  BIND(node.pivot, node.scale, node.rotation, node.yaw, node.alpha, node.clips, node.sortingOrder, node.catchesTouches,
       node.ignoresTouches, node.ignoresLayout, node.mayOverlap, node.clipInset);

  const Rect anchors = ReadAnchors(bind);
  node.anchorMin = anchors.min;
  node.anchorMax = anchors.max;
  Insets margin;
  BIND(margin);
  for (const int axis : {0, 1}) {
    if (anchors.min[axis] == anchors.max[axis]) continue;
    // A stretched axis drops the size read above. Margins of 10 left and 30 right with a pivot of
    // 0.5 give a size delta of -40 and add 10 - 20 = -10 to the position.
    node.sizeDelta[axis] = -margin.Total()[axis];
    node.anchoredPosition[axis] += (Vec2(margin.left, margin.bottom) - margin.Total() * node.pivot)[axis];
  }
}

}  // namespace

/// Turns an element into nodes. The tree sleeps until it is complete, and leaves no trace if it cannot be completed.
class LayoutBuilder {
 public:
  static Node* Build(const std::shared_ptr<const Element>& element, Node* parent) {
    Node* node = (parent ? parent : Node::Root())->CreateChild(element->tag);
    node->activeInHierarchy = false;
    try {
      LayoutBuilder().Fill(*node, element);
    } catch (...) {
      // Otherwise the half-built node would stay under its parent.
      node->Detach();
      throw;
    }
    node->RefreshActive();
    return node;
  }

 private:
  void Fill(Node& node, const std::shared_ptr<const Element>& element) {
    node.source = element;
    Binder bind(*element, &node, taken);
    ReadNodeAttributes(bind, node);
    bind("active", node.activeSelf);
    // Children are filled before this node's components bind, so that those can find them, and
    // nested components have already taken their nodes.
    for (const auto& child : element->children) {
      if (!child->IsData()) Fill(*node.CreateChild(child->tag), child);
    }

    std::vector<Component*> components;
    for (const std::string& name : element->classes) {
      std::unique_ptr<Component> component = MakeComponent(name);
      if (!component) bind.Fail("no layout or component class is called '" + name + "'");
      components.push_back(node.Attach(std::move(component)));
    }
    // All components are attached before the first one binds, so a reference to another on this
    // node does not depend on the order of classes.
    for (Component* component : components) component->Bind(bind);
    bind.Finish();
  }

  std::vector<const Node*> taken;
};

// Rebuilds from the layout, so changes made to the node since it was built are not carried over.
Node* Node::Clone(Node* newParent) const {
  if (!source) throw std::logic_error("Cannot clone " + Path() + ", which came from no layout");
  return LayoutBuilder::Build(source, newParent);
}

namespace Layouts {

Node* Instantiate(std::string_view address, Node* parent) {
  Node* node = nullptr;
  Log::Catching("Building a layout", [&] {
    if (const auto element = Singleton<LayoutLibrary>().Get(address)) {
      node = LayoutBuilder::Build(element, parent);
    } else {
      Log::Missing("layout", address);
    }
  });
  return node;
}

void InstantiateAsync(Owner owner, std::string address, Node* parent, std::function<void(Node*)> onBuilt) {
  Defer(std::move(owner),
        [address = std::move(address), parent = Ref(parent ? parent : Node::Root()), onBuilt = std::move(onBuilt)] {
          // Instantiate takes a null parent for the root, so a parent that has gone must be caught
          // here.
          Invoke(onBuilt, parent ? Instantiate(address, parent.Get()) : nullptr);
        });
}

Node* InstantiateText(std::string_view name, std::string_view xml, Node* parent) {
  Node* node = nullptr;
  Log::Catching("Building a layout",
                [&] { node = LayoutBuilder::Build(Singleton<LayoutLibrary>().FromText(name, xml), parent); });
  return node;
}

}  // namespace Layouts
}  // namespace pellor
