#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace pellor {

/// A node that clips move, and how its layout left it.
struct Bone {
  explicit Bone(Node* node);
  void Reset() const;

  Ref<Node> node;
  Vec2 position, scale;
  float rotation, yaw, alpha;
  Sprite sprite;
};

/// Key-framed changes to bones over a length of time.
class Clip {
 public:
  /// Reads a `<clip>` element, adding the bones that it moves to `bones`.
  Clip(Binder& bind, std::vector<Bone>& bones);

  void Apply(float time, const std::vector<Bone>& bones) const;

  std::string name;
  float length = 0;

 private:
  enum class Channel { x, y, rotation, yaw, scale, scaleX, scaleY, alpha, sprite };
  struct Key {
    float time;
    float value;
    Sprite sprite;
  };
  struct Curve {
    size_t bone;
    Channel channel;
    Ease ease;
    std::vector<Key> keys;
  };

  void ReadTrack(Binder& bind, std::vector<Bone>& bones);
  static std::vector<Key> ReadKeys(Binder& bind, Channel channel, float delay);

  std::vector<Curve> curves;
};

}  // namespace pellor
