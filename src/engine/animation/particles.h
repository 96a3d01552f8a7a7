#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/graphic.h"

namespace pellor {

/// Emits sprites from anywhere in its node's rectangle. They live in the node's space, so they move and scale with it.
/// Each setting is a layout attribute; those of two numbers are ranges to draw from.
class Particles : public Graphic {
 public:
  /// Every emitter on and below a node.
  static void PlayAll(Node* root);
  static void StopAll(Node* root);

  void Play();
  /// Stops emitting; the particles in the air live on.
  void Stop() { emitting = false; }
  void Clear();
  bool IsPlaying() const { return emitting || !particles.empty(); }

  void Draw(DrawList& list, const Placement& placement) override;

  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  /// So many at once on `Play`, then `rate` a second for `duration` seconds; 0 is for ever.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  float delay = 0;
  Vec2 life{1}, speed{200}, angle{0, 360}, spin{0}, startSize{40};
  /// The size at the end of a life, as a multiple of the first.
  float endScale = 1;
  /// Downwards, in units a second squared.
  float gravity = 0;
  /// How fast speed is lost; 1 leaves about a third after a second.
  float drag = 0;
  /// The fractions of a life spent fading in and out.
  float fadeIn = 0, fadeOut = 0.3f;
  /// Turns a second about its own width, like falling paper.
  float flutter = 0;
  bool additive = false;
  /// Plays whenever the node becomes active.
  bool autoPlay = true;

 protected:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { Clear(); }

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, rotation, spin;
    Color color;
    int sprite;
  };

  void Update() override;
  void Emit(int count);

  std::vector<Particle> particles;
  /// A frame's quads on the canvas and their tints, kept so that their memory lasts.
  std::vector<Quad> drawnQuads;
  std::vector<Color> drawnTints;
  float clock = 0;
  float owed = 0;
  bool emitting = false;
};

}  // namespace pellor
