#pragma once

#include <memory>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/graphic.h"
#include "engine/scene/node.h"

namespace pellor {

/// Owns the tree and takes it through a frame.
class Scene : public Object {
 public:
  static Scene& Instance() { return Singleton<Scene>(); }
  Scene();

  Node* Root() const { return root.get(); }

  void Update();
  void LateUpdate();
  /// Frees the nodes destroyed during the frame.
  void Sweep() { destroyed.clear(); }
  void Draw(DrawList& list);
  /// How many draw calls a frame may take; 0 for the renderer's own limit.
  void SetMostDrawCalls(int calls) { mostDrawCalls = calls; }

  /// The topmost node that catches a touch at this point of the canvas, or null.
  Node* HitTest(Vec2 point);
  /// Calls `visit` for every node that can be seen, in drawing order, with the part of the canvas it is cut to.
  void ForEachVisible(const std::function<void(Node&, const Placement&, const Rect& clip)>& visit);
  int NodeCount() const;

 private:
  friend class Component;
  friend class Node;

  void FitRoot();

  std::unique_ptr<Node> root;
  std::vector<std::unique_ptr<Node>> destroyed;
  std::vector<Ref<Component>> updating;
  int mostDrawCalls = 0;
};

}  // namespace pellor
