/*
 * Turns a few emission settings into a list of short-lived sprites and draws them. `Play` only
 * sets the clock and the number of particles owed; `Update` converts elapsed time into whole
 * particles through `Emit`, then moves and ages the list and drops those whose life is over.
 * `Draw` reads that list and leaves it unchanged, handing quads on in runs that share a texture.
 */
#include "engine/animation/particles.h"

#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/layout/binder.h"
#include "engine/render/draw_list.h"

namespace pellor {

PELLOR_COMPONENT(Particles);

namespace {

/// Apart from the game's generator, so that decoration never changes a draw.
struct ParticleRandom : Random {};

float Within(Vec2 range) { return Singleton<ParticleRandom>().Range(range.x, range.y); }

}  // namespace

void Particles::PlayAll(Node* root) {
  if (!root) return;
  for (Particles* emitter : root->GetComponentsInChildren<Particles>()) emitter->Play();
}

void Particles::StopAll(Node* root) {
  if (!root) return;
  for (Particles* emitter : root->GetComponentsInChildren<Particles>()) emitter->Stop();
}

void Particles::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BIND(sprites, colors, burst, rate, duration, delay, life, speed, angle, spin, startSize, endScale, gravity, drag,
       fadeIn, fadeOut, flutter, additive, autoPlay);
  // `Emit` picks by index and `Draw` dereferences the pick unchecked, so no null may stay in the
  // list.
  std::erase(sprites, nullptr);
}

void Particles::OnEnable() {
  if (autoPlay) Play();
}

void Particles::Play() {
  emitting = true;
  // A delay of 0.5 starts the clock at -0.5, and the burst waits in `owed` until an update brings
  // the clock to 0.
  clock = -delay;
  owed = static_cast<float>(burst);
}

void Particles::Clear() {
  Stop();
  particles.clear();
}

void Particles::Update() {
  const float seconds = Time::Delta();
  if (emitting && (clock += seconds) >= 0) {
    owed += rate * seconds;
    Emit(static_cast<int>(owed));
    // The fraction is carried over, so low rates still emit: 25 a second over 0.1 seconds owes
    // 2.5, which emits two and leaves 0.5 for the next frame.
    owed = glm::fract(owed);
    // Without a rate, emission ends with the burst.
    emitting = rate > 0 && (duration <= 0 || clock < duration);
  }
  // An exponential makes the loss independent of the frame rate: two half frames multiply to the
  // same factor as a whole one.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Runs after ageing, so a particle whose life was drawn as 0 goes before `Draw` could divide by
  // it.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit(int count) {
  Random& random = Singleton<ParticleRandom>();
  for (; count > 0 && !sprites.empty(); --count) {
    const Vec2 heading = Direction(Within(angle));
    // The sprite is kept as an index, so `sprites` must not shrink while particles live. Without
    // spin they start upright, otherwise at a random angle.
    particles.push_back({.position = node->LocalRect().At({random.Value(), random.Value()}),
                         .velocity = heading * Within(speed),
                         .age = 0,
                         .life = Within(life),
                         .size = Within(startSize),
                         .rotation = spin == Vec2(0) ? 0 : Within({0, 360}),
                         .spin = Within(spin),
                         .color = colors.empty() ? kWhite : random.Pick(colors),
                         .sprite = random.Range(0, static_cast<int>(sprites.size()))});
  }
}

void Particles::Draw(DrawList& list, const Placement& placement) {
  const Material material{additive ? Shading::Additive : Shading::Plain};
  // The particles of a texture one after the other go to the list together, each as it would alone.
  Texture* texture = nullptr;
  const auto flush = [&] {
    if (!drawnQuads.empty()) list.AddEach(texture, drawnQuads, drawnTints, material);
    drawnQuads.clear();
    drawnTints.clear();
  };
  for (const Particle& particle : particles) {
    const SpriteData& sprite = *sprites[particle.sprite];
    const float spent = particle.age / particle.life;
    // The smallest factor wins. With `fadeOut` at 0.3, a particle 0.85 through its life has 0.15 /
    // 0.3, or half its opacity.
    const float fade = std::min({fadeIn > 0 ? spent / fadeIn : 1, fadeOut > 0 ? (1 - spent) / fadeOut : 1, 1.0f});
    // The longer side takes the particle's size: a 100 by 50 sprite at size 40 has half extents of
    // 20 and 10 before `endScale` counts.
    Vec2 half =
        sprite.size / std::max(sprite.size.x, sprite.size.y) * particle.size * Lerp(1.0f, endScale, spent) * 0.5f;
    // Each life is a little different, which puts the particles out of step.
    if (flutter > 0) half.y *= std::cos((particle.age * flutter + particle.life * 100) * 2 * kPi);

    if (sprite.texture.get() != texture) {
      // Must come before `texture` changes, because the lambda reads it by reference.
      flush();
      texture = sprite.texture.get();
    }
    const Vec2 right = Direction(particle.rotation);
    const Affine toCanvas = placement.toCanvas * Affine{right, {-right.y, right.x}, particle.position};
    Quad& quad = drawnQuads.emplace_back(MakeQuad({-half, half}, sprite.uv));
    for (MeshVertex& corner : quad) corner.position = toCanvas.Apply(corner.position);
    drawnTints.push_back(color * particle.color * WithAlpha(kWhite, fade * placement.alpha));
  }
  // The last run has no change of texture after it to send it off.
  flush();
}

}  // namespace pellor
