/*
 * Shows the wheel's prizes and turns it to a chosen segment. SetUp fills the slots and straightens
 * the wheel, Spin turns it and finishes after the winning glow, and Stop cuts a spin short. While
 * isSpining is set, Update flicks the pointer as borders pass. Spin counts segments from one,
 * whereas the slots are indexed from zero.
 */
#include "events/wheel/wheel_face.h"

#include "engine/animation/particles.h"
#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_extension.h"

namespace pellor {

PELLOR_COMPONENT(WheelFace);

namespace {

constexpr float kSpinSeconds = 7;
constexpr float kSegmentDegrees = 360.0f / kWheelSegments;
constexpr float kPointerKick = 22;
constexpr float kLightSeconds = 0.633f;
constexpr size_t kFirstLightGroup = 4;

}  // namespace

void WheelFace::Bind(Binder& bind) { BIND(wheelBody, pointer, targetGlow, sparks, glowAnim, slots, lights); }

void WheelFace::SetUp(const DTNormalTurntable& table) {
  wheelBody->rotation = pointer->rotation = 0;
  HideGlow();
  for (size_t segment = 0; segment < slots.size(); ++segment) {
    std::vector<ItemData> prizes;
    // A slot without a row or without prizes is hidden, and a row with several prizes shows its
    // first.
    if (segment < table.turntableRewardData.size()) prizes = table.turntableRewardData[segment].Prizes();
    slots[segment]->GetNode()->SetActive(!prizes.empty());
    if (!prizes.empty()) slots[segment]->OnInit(prizes.front().type, prizes.front().num);
  }
}

Routine WheelFace::Spin(int segmentIndex) {
  isSpining = true;
  drum = SoundExtension::PlayAudio("SFX_WheelDrum", {.loop = true, .priority = 10});
  Tween kick(pointer);
  kick.Sequence().Append(kick.RotateTo(kPointerKick, 0.1f)).Append(kick.RotateTo(20, 0.1f)).SetDelay(0.02f);
  Particles::PlayAll(sparks.Get());
  // The sparks stop 1.5 seconds before the wheel does, and the drum one second before.
  Delay(spin, 5.5f, [this] { Particles::StopAll(sparks.Get()); });
  Delay(spin, 6, [this] { Audio::Instance().Stop(drum, 1); });

  // Folds away the turns left by the last spin, so that they do not change how far this one
  // travels.
  wheelBody->rotation = wheelBody->NormalizedRotation();
  co_await Tween(wheelBody).RotateTo(WheelStopAngle(segmentIndex), kSpinSeconds).SetEase(Ease::OutCubic).OwnedBy(spin);
  isSpining = false;
  SoundExtension::PlayAudio("SFX_wheelDing");
  // Segment 1 needs no rotation, and segment 3 needs minus two segments' worth.
  targetGlow->rotation = kSegmentDegrees * static_cast<float>(1 - segmentIndex);
  targetGlow->SetActive(true);
  co_await Seconds(0.4f);
  SoundExtension::PlayAudio("SFX_WheelGetGift");
  co_await glowAnim->PlayToEnd("01");
}

void WheelFace::Stop() {
  spin.Cancel();
  isSpining = false;
  // The delayed stop in Spin was cancelled with the scope, so the drum has to be stopped here.
  Audio::Instance().Stop(drum);
}

void WheelFace::Update() {
  // True for a four-degree window in each segment: at 14 degrees short of a whole segment the
  // remainder is 1.
  const bool atBorder = std::fmod(wheelBody->NormalizedRotation() + 15, kSegmentDegrees) < 4;
  if (!isSpining || !atBorder) return;
  Tween tick(pointer);
  // A new flick replaces the one still running, so the two do not pull the pointer both ways.
  tick.Kill();
  tick.Sequence().Append(tick.RotateTo(kPointerKick, 0.1f)).Append(tick.RotateTo(0, 0.35f));
}

Routine WheelFace::ShowLightAnim() {
  for (bool firstGroup = true;; firstGroup = !firstGroup) {
    for (size_t index = 0; index < lights.size(); ++index) {
      // Puts out the glow from the previous round before the other group lights up.
      lights[index]->ClearTracks();
      lights[index]->SetToSetupPose();
      if ((index < kFirstLightGroup) == firstGroup) lights[index]->Play("glow");
    }
    co_await Seconds(kLightSeconds);
  }
}

}  // namespace pellor
