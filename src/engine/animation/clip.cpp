/*
 * Reads keyframed tracks from a layout and poses nodes by them at a given time. Each track is
 * split into curves, one for each bone and channel, which refer to a list of bones holding the
 * rest poses. `Apply` works from those rest poses and not from the last frame, so times may be
 * applied in any order.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/layout/binder.h"
#include "engine/ui/picture.h"

namespace pellor {

// Records the rest pose, so the node must not have been animated yet when its bone is made.
Bone::Bone(Node* node)
    : node(node),
      position(node->anchoredPosition),
      scale(node->scale),
      rotation(node->rotation),
      yaw(node->yaw),
      alpha(node->alpha) {}

void Bone::Reset() const {
  if (!node) return;
  node->anchoredPosition = position;
  node->scale = scale;
  node->rotation = rotation;
  node->yaw = yaw;
  node->alpha = alpha;
  // Set only for bones with a sprite track; other pictures keep what they show.
  if (sprite) node->GetComponent<Picture>()->sprite = sprite;
}

Clip::Clip(Binder& bind, std::vector<Bone>& bones) {
  bind.Each("track", [&](Binder& track) { ReadTrack(track, bones); });
  // Bound after the tracks, which stretch `length` to their last key, so that a length given in
  // the layout has the last word.
  BIND(name, length);
}

void Clip::ReadTrack(Binder& bind, std::vector<Bone>& bones) {
  std::vector<Ref<Node>> bone;
  Ease ease = Ease::InOutSine;
  float stagger = 0;
  BIND(bone, ease, stagger);

  for (size_t order = 0; order < bone.size(); ++order) {
    // One entry for each node, however many tracks name it, so that its rest pose is taken once.
    auto known = std::ranges::find_if(bones, [&](const Bone& other) { return other.node == bone[order]; });
    if (known == bones.end()) known = bones.emplace(bones.end(), bone[order].Get());
    for (const Channel channel : EnumValues<Channel>()) {
      // Every bone gets its own copy of the keys, later by its place in the list: with a stagger
      // of 0.1, a key at 0.5 falls at 0.7 for the third bone.
      std::vector<Key> keys = ReadKeys(bind, channel, stagger * static_cast<float>(order));
      if (keys.empty()) continue;
      if (channel == Channel::sprite) {
        const Picture* picture = known->node->GetComponent<Picture>();
        if (!picture) bind.Fail("only a picture can swap sprites");
        known->sprite = picture->sprite;
      }
      length = std::max(length, keys.back().time);
      // The bone is kept as an index because `bones` may move in memory as it grows.
      curves.push_back({static_cast<size_t>(known - bones.begin()), channel, ease, std::move(keys)});
    }
  }
}

std::vector<Clip::Key> Clip::ReadKeys(Binder& bind, Channel channel, float delay) {
  std::vector<std::string> words;
  bind(EnumName(channel), words);
  std::vector<Key> keys;
  for (const std::string_view word : words) {
    const size_t colon = word.find(':');
    const std::string_view rest = word.substr(colon + 1);
    const std::optional<float> time = ParseNumber<float>(word.substr(0, colon));
    // What follows the colon is an address for a sprite key, so a 0 stands in for the number and
    // passes the check below.
    const std::optional<float> value = channel == Channel::sprite ? 0.0f : ParseNumber<float>(rest);
    // Equal times are allowed and make a jump: with 1:0 and 1:5, the value at 1 is already 5.
    if (colon == std::string_view::npos || !time || !value || (!keys.empty() && *time + delay < keys.back().time)) {
      bind.Fail("keys must be seconds:value in order of time, unlike '" + std::string(word) + "'");
    }
    keys.push_back({*time + delay, *value, channel == Channel::sprite ? Assets::LoadSprite(rest) : nullptr});
  }
  return keys;
}

void Clip::Apply(float time, const std::vector<Bone>& bones) const {
  for (const Curve& curve : curves) {
    const Bone& bone = bones[curve.bone];
    Node* node = bone.node.Get();
    if (!node) continue;

    // Finds the first key later than `time`. Before the first key its value holds, and after the
    // last key the last value does. A curve has at least one key, since `ReadTrack` drops empty
    // ones.
    const auto next = std::ranges::upper_bound(curve.keys, time, {}, &Key::time);
    const Key& key = next == curve.keys.begin() ? *next : next[-1];
    float value = key.value;
    if (next != curve.keys.begin() && next != curve.keys.end()) {
      // The divisor is above zero, as `next` is later than `time` and `key` is not. With keys 0:0
      // and 2:10, a time of 0.5 eases a fraction of 0.25.
      value = Lerp(key.value, next->value, Evaluate(curve.ease, (time - key.time) / (next->time - key.time)));
    }
    // Positions and angles are added to the rest pose and scales multiply it: a rest x of 100 with
    // a value of -20 gives 80. Alpha replaces the resting one, and sprites switch at their key
    // without blending.
    switch (curve.channel) {
      case Channel::x: node->anchoredPosition.x = bone.position.x + value; break;
      case Channel::y: node->anchoredPosition.y = bone.position.y + value; break;
      case Channel::rotation: node->rotation = bone.rotation + value; break;
      case Channel::yaw: node->yaw = bone.yaw + value; break;
      case Channel::scale: node->scale = bone.scale * value; break;
      case Channel::scaleX: node->scale.x = bone.scale.x * value; break;
      case Channel::scaleY: node->scale.y = bone.scale.y * value; break;
      case Channel::alpha: node->alpha = Clamp01(value); break;
      case Channel::sprite: node->GetComponent<Picture>()->sprite = key.sprite; break;
    }
  }
}

}  // namespace pellor
