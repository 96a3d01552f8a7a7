#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/screen.h"

namespace pellor {

/// Goes through the active nodes in drawing order. A visitor returns whether to go on into the node's children. A walk
/// may also tell from a node alone that visiting it and all it holds would do nothing, and the node is then passed over
/// without being placed.
class SceneWalk {
 public:
  template <class Visit, class Skip>
  static void Run(Node& root, Visit visit, Skip skip) {
    // Kept between walks, so that a still frame allocates nothing.
    static std::vector<Raised> raised;
    raised.clear();
    Descend(root, {}, Screen::Canvas(), raised, visit, skip);
    while (!raised.empty()) {
      const auto lowest = std::ranges::min_element(raised, {}, [](const Raised& r) { return r.node->sortingOrder; });
      const Raised next = *lowest;
      raised.erase(lowest);
      Descend(*next.node, next.parent, next.clip, raised, visit, skip);
    }
  }

  template <class Visit>
  static void Run(Node& root, Visit visit) {
    Run(root, visit, [](const Node&) { return false; });
  }

 private:
  struct Raised {
    Node* node;
    Placement parent;
    Rect clip;
  };

  template <class Visit, class Skip>
  static void Descend(Node& node, const Placement& parent, Rect clip, std::vector<Raised>& raised, Visit& visit,
                      Skip& skip) {
    const Placement placement{parent.toCanvas * node.ToParent(parent.rect),
                              node.RectOfSize(node.SizeIn(parent.rect.Size())), parent.alpha * node.alpha};
    if (node.clips) clip = clip.Intersect(placement.toCanvas.Bounds(placement.rect));
    if (clip.Empty() || !visit(node, placement, clip)) return;
    // The inset cuts only what the node holds: a scroll view still takes a drag that begins over the cut.
    if (node.clips && node.clipInset != Insets()) {
      clip = clip.Intersect(placement.toCanvas.Bounds(placement.rect.Inset(node.clipInset)));
    }
    for (const auto& child : node.children) {
      if (!child->activeSelf || skip(*child)) continue;
      if (child->sortingOrder > 0) {
        raised.push_back({child.get(), placement, clip});
      } else {
        Descend(*child, placement, clip, raised, visit, skip);
      }
    }
  }
};

namespace {

constexpr float kInvisibleAlpha = 0.002f;

bool CanBeSeen(const Placement& placement) {
  return placement.alpha > kInvisibleAlpha && placement.toCanvas.x != Vec2(0) && placement.toCanvas.y != Vec2(0);
}

int CountNodes(const Node& node) {
  int count = 1;
  for (int index = 0; index < node.ChildCount(); ++index) count += CountNodes(*node.Child(index));
  return count;
}

}  // namespace

Scene::Scene() : root(std::make_unique<Node>()) {
  root->activeInHierarchy = true;
  FitRoot();
  Screen::OnResize().Add(this, [this] { FitRoot(); });
}

void Scene::FitRoot() { root->sizeDelta = {kReferenceSize.x, Screen::Canvas().Size().y}; }

void Scene::Update() {
  std::erase_if(updating, [](const Ref<Component>& component) {
    if (!component) return true;
    component->listed = component->running && (component->updates || component->lateUpdates);
    return !component->listed;
  });
  // By index, since an update may add to the list.
  for (size_t index = 0; index < updating.size(); ++index) {
    Component* component = updating[index].Get();
    if (!component) continue;
    Log::Catching("Updating a component", [component] {
      if (component->running && !std::exchange(component->started, true)) component->Start();
      if (component->running && component->updates) component->Update();
    });
  }
}

void Scene::LateUpdate() {
  // Backwards, so that children have settled their sizes by the time their parents arrange them.
  for (size_t index = updating.size(); index-- > 0;) {
    Component* component = updating[index].Get();
    if (!component || !component->running || !component->lateUpdates) continue;
    Log::Catching("Updating a component", [component] { component->LateUpdate(); });
  }
}

void Scene::Draw(DrawList& list) {
  Rect currentClip = Screen::Canvas();
  // Stillness is counted in the time the player sees pass, whatever the game's speed.
  list.Begin(currentClip, Time::UnscaledDelta(), mostDrawCalls > 0 ? mostDrawCalls : tuning::kMostFrameCalls);
  SceneWalk::Run(
      *root,
      [&](Node& node, const Placement& placement, const Rect& clip) {
        if (!CanBeSeen(placement)) return false;
        if (Graphic* graphic = node.GetGraphic(); graphic && graphic->Enabled()) {
          if (std::exchange(currentClip, clip) != clip) list.SetClip(clip);
          graphic->Draw(list, placement);
        }
        return true;
      },
      [](const Node& node) {
        // A leaf with nothing to draw.
        return node.children.empty() && !(node.GetGraphic() && node.GetGraphic()->Enabled());
      });
  list.End();
}

Node* Scene::HitTest(Vec2 point) {
  Node* topmost = nullptr;
  SceneWalk::Run(
      *root,
      [&](Node& node, const Placement& placement, const Rect& clip) {
        if (node.ignoresTouches || !clip.Contains(point)) return false;
        if (!node.catchesTouches || (node.GetGraphic() && !node.GetGraphic()->CatchesTouchAt(point))) return true;
        const Vec2 grow = glm::max(node.minTouchSize - placement.rect.Size(), 0.0f) * 0.5f;
        const std::optional<Affine> toLocal = placement.toCanvas.Inverse();
        if (toLocal && Rect{placement.rect.min - grow, placement.rect.max + grow}.Contains(toLocal->Apply(point))) {
          topmost = &node;
        }
        return true;
      },
      [](const Node& node) {
        // What lets touches through, and a leaf that catches none, can hold no catcher.
        return node.ignoresTouches || (!node.catchesTouches && node.children.empty());
      });
  return topmost;
}

void Scene::ForEachVisible(const std::function<void(Node&, const Placement&, const Rect& clip)>& visit) {
  struct Seen {
    Ref<Node> node;
    Placement placement;
    Rect clip;
  };
  // Gathered first, so that the visitor may hit-test or change the tree.
  std::vector<Seen> seen;
  SceneWalk::Run(*root, [&](Node& node, const Placement& placement, const Rect& clip) {
    if (CanBeSeen(placement)) seen.push_back({&node, placement, clip});
    return CanBeSeen(placement);
  });
  for (const Seen& entry : seen) {
    if (entry.node) visit(*entry.node, entry.placement, entry.clip);
  }
}

int Scene::NodeCount() const { return CountNodes(*root); }

}  // namespace pellor
