#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace pellor {

class Graphic;
struct Element;

enum class Search { ActiveOnly, IncludeInactive };

/// A rectangle in the scene tree, anchored to its parent's. It owns its children and its components. Later siblings are
/// drawn over earlier ones and get touches first.
class Node final : public Object {
 public:
  /// 1080 units wide and as tall as the screen.
  static Node* Root();

  Node* CreateChild(std::string childName);
  /// Builds this node's layout element afresh under `newParent`. Changes made since it was built are not copied.
  Node* Clone(Node* newParent) const;
  /// References to the subtree go empty and its deferred work is dropped now; the memory lasts until the frame ends.
  void Destroy();
  void DestroyChildren();

  Node* Parent() const { return parent; }
  /// Goes last among its new siblings. With `keepWorld` it stays put on screen; without, it keeps its local values.
  void SetParent(Node* newParent, bool keepWorld = false);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Null when out of range.
  Node* Child(int index) const { return index >= 0 && index < ChildCount() ? children[index].get() : nullptr; }
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Node*> Children() const;
  /// The nearest descendant of that name, active or not. "Row/Icon" looks for Icon below Row.
  Node* Find(std::string_view path) const;
  bool IsWithin(const Node* ancestor) const;
  /// Names from below the root down to this node, joined by "/".
  std::string Path() const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent ? parent->ChildCount() : 0); }

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  template <class T, class... Arguments>
  T* AddComponent(Arguments&&... arguments) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  Component* Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// `T` may be an interface.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// On this node or the nearest above it.
  template <class T>
  T* GetComponentInParent() const {
    T* match = GetComponent<T>();
    return match || !parent ? match : parent->GetComponentInParent<T>();
  }
  /// On this node and below, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> matches;
    for (Component* component : SubtreeComponents(search)) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }
  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
    const std::vector<T*> matches = GetComponentsInChildren<T>(search);
    return matches.empty() ? nullptr : matches.front();
  }
  Graphic* GetGraphic() const { return graphic; }

  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// Around the pivot.
  Rect LocalRect() const { return RectOfSize(Size()); }
  /// Fills the parent, less a margin.
  void Stretch(const Insets& margin = {});
  /// The pivot's place, measured from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 position);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  Affine ToCanvas() const;
  Vec2 CanvasToLocal(Vec2 point) const;
  /// The upright box around this node on the canvas.
  Rect CanvasRect() const { return ToCanvas().Bounds(LocalRect()); }
  /// `rotation` brought into 0..360.
  float NormalizedRotation() const;

  std::string name;
  /// Fractions of the parent's rectangle. Where the two differ the node stretches with it.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 pivot{0.5f};
  /// The pivot's offset from the anchors.
  Vec2 anchoredPosition{0};
  /// Added to the distance between the anchors; with both anchors in one place, simply the size.
  Vec2 sizeDelta{0};
  Vec2 scale{1};
  float rotation = 0;
  /// Degrees about the vertical axis: 180 mirrors the node.
  float yaw = 0;
  /// Multiplies the opacity of the whole subtree.
  float alpha = 1;
  /// Cuts the subtree to this rectangle.
  bool clips = false;
  /// Cuts the subtree that much inside the rectangle, leaving the layout, and so a scroll view's travel, as it is.
  /// The node itself keeps its whole rectangle.
  Insets clipInset;
  /// Above 0, the subtree is drawn after everything of a lower order, wherever it lies in the tree.
  int sortingOrder = 0;
  /// This rectangle takes touches, keeping them from whatever lies behind.
  bool catchesTouches = false;
  /// A smaller rectangle takes touches as if it were this big.
  float minTouchSize = 0;
  /// Touches pass through the whole subtree.
  bool ignoresTouches = false;
  /// Row, column and grid layouts leave this node where it is.
  bool ignoresLayout = false;
  /// It is meant to lie over or under its neighbours, as a tap catcher that fills the screen or a badge on a button
  /// does, so the layout check lets its subtree be.
  bool mayOverlap = false;

 private:
  friend class LayoutBuilder;
  friend class Scene;
  friend class SceneWalk;

  Rect RectOfSize(Vec2 size) const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
  Vec2 SizeIn(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }
  Vec2 AnchorPoint(const Rect& parentRect) const { return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot); }
  /// Inline, since every walk of the tree calls it for every node.
  Affine ToParent(const Rect& parentRect) const {
    const Vec2 right = rotation == 0 ? Vec2(1, 0) : Direction(rotation);
    const float width = yaw == 0 ? scale.x : scale.x * std::cos(Radians(yaw));
    return {right * width, Vec2(-right.y, right.x) * scale.y, AnchorPoint(parentRect) + anchoredPosition};
  }
  /// `ToCanvas`, giving the node's size too, from which its children's places are worked out.
  Affine ToCanvas(Vec2& size) const;
  std::unique_ptr<Node> Detach();
  std::vector<Component*> SubtreeComponents(Search search) const;
  void RefreshActive();
  void PropagateActive(std::vector<Ref<Component>>& affected);
  void Die();

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Graphic* graphic = nullptr;
  std::shared_ptr<const Element> source;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool dying = false;
};

}  // namespace pellor
