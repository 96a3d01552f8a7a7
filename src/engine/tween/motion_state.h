#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace pellor {

/// What a `Motion` is a handle to: a timeline that either drives one value or plays other motions.
struct MotionState {
  struct Part {
    float start;
    std::shared_ptr<MotionState> motion;
  };

  bool Alive() const { return !ended && target.Alive() && (!owner || owner->Alive()); }
  /// All loops, without the delay; one loop of an endless motion.
  float Length() const { return duration * static_cast<float>(std::max(loops, 1)); }

  /// Shows the motion as it stands this long after its delay. Returns whether that is its end.
  bool Seek(float time);
  void Step(float seconds);
  void Add(float start, std::shared_ptr<MotionState> part);
  void Complete();
  void Kill();

  Owner target;
  std::optional<Owner> owner;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::function<float(float)> curve;
  bool relative = false;
  bool unscaled = false;
  bool nested = false;

  /// Reads the start value.
  std::function<void(MotionState&)> begin;
  /// Takes the eased progress.
  std::function<void(const MotionState&, float)> apply;
  Color from{0}, to{0};
  /// For a punch or a shake, tells which property swings around `from`.
  void (*swings)(Node&, Vec2) = nullptr;
  Action onStart, onUpdate, onComplete, onKill;

  std::vector<Part> parts;
  float lastAppendStart = 0;
  bool started = false;

 private:
  void Show(float fraction);
  void ShowParts(float time);
  void Rewind();

  float elapsed = 0;
  float partsTime = 0;
  int cycle = 0;
  bool shown = false;
  bool atEnd = false;
  bool ended = false;
};

/// Every motion, oldest first.
struct MotionList {
  std::vector<std::shared_ptr<MotionState>> motions;
};

}  // namespace pellor
