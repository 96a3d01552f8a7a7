/*
 * Keeps the scene tree: who owns whom, which nodes are active, and where each one lies on the
 * canvas. Parents own their children, and the pointer back to the parent owns nothing. Component
 * hooks may change the tree while it is being worked on, so code that runs them walks snapshots or
 * references and settles the tree's state first. Places are stored relative to the parent's
 * anchors, and canvas values are worked out afresh on each call by going up to the root.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace pellor {
namespace {

/// The scale and rotation that a chain of parents adds up to, skew aside.
struct Orientation {
  explicit Orientation(const Node* node) {
    for (; node; node = node->Parent()) {
      scale *= node->scale;
      rotation += node->rotation;
    }
  }

  Vec2 scale{1};
  float rotation = 0;
};

}  // namespace

Node* Node::Root() { return Scene::Instance().Root(); }

Node* Node::CreateChild(std::string childName) {
  Node* child = children.emplace_back(std::make_unique<Node>()).get();
  child->name = std::move(childName);
  child->parent = this;
  // A new node has no components yet, so its state can be copied without running hooks.
  child->activeInHierarchy = activeInHierarchy;
  return child;
}

void Node::Destroy() {
  // Marked before any hook runs, so a hook that destroys this node again returns here.
  if (!Alive() || std::exchange(dying, true)) return;
  // Going inactive first gives running components their `OnDisable` before `OnDestroy`.
  activeSelf = false;
  RefreshActive();
  for (Component* component : SubtreeComponents(Search::IncludeInactive)) {
    // An earlier hook may have rescued this part of the tree by moving it out.
    if (!component->node->IsWithin(this) || std::exchange(component->destroyed, true)) continue;
    Log::Catching("Destroying a component", [component] { component->OnDestroy(); });
  }
  // Comes after the hooks, which may still use references into the subtree.
  Die();
  if (parent) Scene::Instance().destroyed.push_back(Detach());
}

void Node::Die() {
  EndLife();
  for (const auto& component : components) component->Die();
  for (const auto& child : children) child->Die();
}

void Node::DestroyChildren() {
  // `Destroy` takes the child out of `children`, so this must walk a copy.
  for (Node* child : Children()) child->Destroy();
}

// Needs a parent. The pointer is moved out first, so the erase removes an empty slot and frees
// nothing.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(parent, nullptr)->children.erase(place);
  return self;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
  if (!newParent) newParent = Root();
  // A destroyed node and one without a parent, such as the root, stay where they are.
  if (!Alive() || !parent) return;
  // Nothing can live under a dead parent, so the node goes with it.
  if (!newParent->Alive()) return Destroy();
  if (newParent->IsWithin(this)) throw std::logic_error("Cannot move " + Path() + " into itself");

  // Read before the move, since all of these depend on the old parent.
  const Vec2 place = CanvasPosition();
  const Vec2 size = Size();
  const Orientation before(parent), after(newParent);
  newParent->children.push_back(Detach());
  parent = newParent;
  if (keepWorld) {
    for (const int axis : {0, 1}) {
      // From parents that add up to scale 2 to ones that add up to 4, a node's own scale of 1
      // becomes 0.5. Where the new parents add up to 0 no value would do, and the scale is left
      // alone.
      if (after.scale[axis] != 0) scale[axis] *= before.scale[axis] / after.scale[axis];
    }
    rotation += before.rotation - after.rotation;
    SetSize(size);
    SetCanvasPosition(place);
  }
  RefreshActive();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.push_back(child.get());
  return snapshot;
}

// Goes level by level, so the nearest match wins. A "Row" without an "Icon" below it does not end
// a search for "Row/Icon"; the next "Row" is tried.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  std::vector<Node*> queue = Children();
  for (size_t next = 0; next < queue.size(); ++next) {
    Node* candidate = queue[next];
    if (candidate->name == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return candidate;
      if (Node* found = candidate->Find(path.substr(slash + 1))) return found;
    }
    for (const auto& child : candidate->children) queue.push_back(child.get());
  }
  return nullptr;
}

bool Node::IsWithin(const Node* ancestor) const { return this == ancestor || (parent && parent->IsWithin(ancestor)); }

// The root's name is left out unless the node is the root itself: B below A below the root gives
// "A/B".
std::string Node::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto from = parent->children.begin() + SiblingIndex();
  // Clamping lets `SetAsLastSibling` pass the child count, one past the last place.
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  if (from < to) {
    // Shifts those in between by one and keeps their order: moving A to 2 in A B C D gives B C A
    // D.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SetActive(bool active) {
  // A dying node cannot be switched on again, not even by its own hooks.
  if (!dying && std::exchange(activeSelf, active) != active) RefreshActive();
}

void Node::RefreshActive() {
  // The whole subtree changes state before any hook runs, so that each hook sees a consistent tree.
  std::vector<Ref<Component>> affected;
  PropagateActive(affected);
  // An earlier hook may destroy a later component, whose reference is then empty and skipped.
  for (const Ref<Component>& component : affected) {
    if (component) component->Refresh();
  }
}

void Node::PropagateActive(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf && parent && parent->activeInHierarchy;
  // The descent stops where nothing changed, since the nodes below depend on this state and their
  // own flags alone.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) affected.emplace_back(component.get());
  for (const auto& child : children) child->PropagateActive(affected);
}

Component* Node::Attach(std::unique_ptr<Component> component) {
  if (auto* drawn = dynamic_cast<Graphic*>(component.get())) {
    // Thrown before anything is stored, so the node stays as it was.
    if (graphic) throw std::logic_error(Path() + " already has a graphic");
    graphic = drawn;
  }
  Component* attached = components.emplace_back(std::move(component)).get();
  attached->node = this;
  // Needs `node` set. On an active node `Awake` and `OnEnable` run here, before the caller has the
  // pointer.
  attached->Refresh();
  return attached;
}

std::vector<Component*> Node::SubtreeComponents(Search search) const {
  std::vector<Component*> found;
  const auto collect = [&](const auto& recurse, const Node& node) -> void {
    for (const auto& component : node.components) found.push_back(component.get());
    for (const auto& child : node.children) {
      // Only children are filtered; the node that the search starts from is included even when
      // inactive.
      if (child->activeSelf || search == Search::IncludeInactive) recurse(recurse, *child);
    }
  };
  collect(collect, *this);
  return found;
}

// With anchors at 0 and 1, a parent 400 wide and a `sizeDelta` of -40, the width is 360. With
// equal anchors the parent's size is not needed.
Vec2 Node::Size() const { return parent && anchorMin != anchorMax ? SizeIn(parent->Size()) : sizeDelta; }

void Node::SetSize(Vec2 size) { sizeDelta = parent ? size - (anchorMax - anchorMin) * parent->Size() : size; }

void Node::Stretch(const Insets& margin) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  sizeDelta = -margin.Total();
  // The anchor point lies at the pivot's fraction of the parent. With margins of 10 left and 30
  // right, a parent 200 wide and a centred pivot, the offset is 10 - 20 = -10, and the node spans
  // 10 to 170.
  anchoredPosition = Vec2(margin.left, margin.bottom) - margin.Total() * pivot;
}

Vec2 Node::LocalPosition() const {
  return parent ? AnchorPoint(parent->LocalRect()) + anchoredPosition : anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
  anchoredPosition = parent ? position - AnchorPoint(parent->LocalRect()) : position;
}

void Node::SetCanvasPosition(Vec2 position) {
  if (!parent) return;
  // Under a parent scaled to nothing every place is the same place.
  if (const std::optional<Affine> inverse = parent->ToCanvas().Inverse()) SetLocalPosition(inverse->Apply(position));
}

Vec2 Node::WorldPosition() const { return CanvasPosition() / kWorldUnit; }

void Node::SetWorldPosition(Vec2 position) { SetCanvasPosition(position * kWorldUnit); }

Affine Node::ToCanvas() const {
  Vec2 size;
  return ToCanvas(size);
}

Affine Node::ToCanvas(Vec2& size) const {
  // Each size on the way down is worked out once, from its parent's, rather than again for every node below it.
  if (!parent) {
    size = sizeDelta;
    return ToParent({});
  }
  Vec2 parentSize;
  const Affine above = parent->ToCanvas(parentSize);
  size = anchorMin != anchorMax ? SizeIn(parentSize) : sizeDelta;
  // The node's own transform applies first, then those above it.
  return above * ToParent(parent->RectOfSize(parentSize));
}

Vec2 Node::CanvasToLocal(Vec2 point) const {
  const std::optional<Affine> inverse = ToCanvas().Inverse();
  // A node scaled to nothing has no inverse and gives its pivot, (0, 0).
  return inverse ? inverse->Apply(point) : Vec2(0);
}

// Rounding down also brings negative angles into range: -90 gives 270, and 360 gives 0.
float Node::NormalizedRotation() const { return rotation - 360 * std::floor(rotation / 360); }

}  // namespace pellor
