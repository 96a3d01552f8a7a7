#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/picture.h"

/// The icons that hop into an entrance on the map.
namespace pellor {

class EntranceFlyObject : public Component {
 public:
  virtual void OnInit(const std::string& /*assetName*/, int /*num*/) {}
  /// Stops the flight and drops both actions.
  void OnReset();
  virtual void OnRelease() { OnReset(); }

  /// Fades in, squashes, stretches and jumps, in the space of the body's parent. `target`, if any, then wobbles.
  void ShowFlyToTargetAnim(Vec2 startPos, Vec2 targetPos, Node* target = nullptr, float delayTime = 0);
  /// The same, shrinking on the way.
  void ShowFlyToTargetAnimAndNarrow(Vec2 startPos, Vec2 targetPos, Node* target = nullptr, float delayTime = 0);
  void ShowFlyObjectReachAnim(Node* target);
  virtual void FadeFlyObject(float /*value*/, float /*time*/) {}

  Action onFlyObjectReach, onAllAnimComplete;

 protected:
  struct Hop {
    float height = 110;
    float seconds = 0.3f;
    bool narrows = false;
  };

  void Bind(Binder& bind) override;
  void OnDestroy() override { flight.Cancel(); }
  Routine Fly(Vec2 startPos, Vec2 targetPos, Ref<Node> target, float delayTime, Hop hop);

  Ref<Node> body;
  Scope flight;
};

/// The "x2" that hops onto an amount to double it.
class DoubleTagFlyObject final : public EntranceFlyObject {
 public:
  using EntranceFlyObject::OnInit;
  /// Hides it. Its picture and its hop take this scale.
  void OnInit(float tagScale);
  void FlyDoubleTag(Vec2 startPos, Vec2 targetPos, Node* target, float delayTime = 0);
  void FlyBallEnimation(Vec2 startPos, Vec2 targetPos, Node* target) { FlyDoubleTag(startPos, targetPos, target); }

 private:
  void Bind(Binder& bind) override;

  Ref<Node> img;
  float scale = 1;
};

/// A picture, with its amount when that is more than one.
class NormalEntranceFlyObject final : public EntranceFlyObject {
 public:
  void OnInit(const std::string& assetName, int num) override;
  void OnRelease() override;
  void FadeFlyObject(float value, float time) override;

  using EntranceFlyObject::ShowFlyToTargetAnim;
  /// First has `tag`, a child of the body, hop onto the amount and double it.
  void ShowFlyToTargetAnim(Vec2 startPos, Vec2 targetPos, Node* target, DoubleTagFlyObject& tag);

  Ref<DoubleTagFlyObject> doubleTag;

 private:
  void Bind(Binder& bind) override;

  Ref<Picture> flyImg;
  Ref<Text> flyText, greenFlyText;
};

}  // namespace pellor
