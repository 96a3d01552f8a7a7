/*
 * Plays two baked sounds and checks the record Audio keeps of them: how long they last, which
 * gives way in a full group, how fades end and what silence is returned for unknown names. That
 * record works without a device; the last test opens SDL's dummy driver to compare the mixer with
 * it.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/application.h"
#include "support/bake_fixture.h"

namespace pellor {
namespace {

class AudioTest : public BakedTest {
 protected:
  AudioTest() {
    Compose("Ding", 1);
    Compose("Song", 12);
    BakeAndOpen();
    // Effects holds two sounds at once, which the tests of full groups rely on, and Music holds
    // one at half volume.
    Audio::Instance().AddGroup("Effects", 2);
    Audio::Instance().AddGroup("Music", 1, 0.5f);
  }

  static SoundId Ding(const PlayOptions& options = {}) { return Audio::Instance().Play("Ding", "Effects", options); }
  static bool Playing(SoundId id) { return Audio::Instance().IsPlaying(id); }
};

TEST_F(AudioTest, ASoundLastsItsLengthNotCountingTimeInTheBackground) {
  const SoundId once = Ding(), looped = Ding({.loop = true});
  RunSeconds(0.9f);
  Application::Instance().SetInBackground(true);
  // Ding lasts one second. These five seconds do not count, so it has played 0.9 seconds before
  // the last step and 1.1 after it.
  RunSeconds(5);
  Application::Instance().SetInBackground(false);
  EXPECT_TRUE(Playing(once));
  RunSeconds(0.2f);
  EXPECT_FALSE(Playing(once));
  EXPECT_TRUE(Playing(looped));
}

TEST_F(AudioTest, AFullGroupGivesUpItsOldestWeakestSound) {
  const SoundId strong = Ding({.priority = 5}), weak = Ding({.priority = 1});
  // Both places are taken by stronger sounds, so the new one is refused with id 0. The next, at 5,
  // displaces the 1, and the one after that displaces the older of two equals.
  EXPECT_EQ(Ding({.priority = 0}), 0);
  const SoundId equal = Ding({.priority = 5});
  EXPECT_FALSE(Playing(weak));
  Ding({.priority = 5});
  EXPECT_FALSE(Playing(strong));
  EXPECT_TRUE(Playing(equal));
}

TEST_F(AudioTest, AFadeEndsALoopAndMeanwhileGivesWayToAnything) {
  const SoundId first = Ding({.loop = true, .priority = 9}), second = Ding({.loop = true, .priority = 9});
  Audio::Instance().Stop(first, 1);
  Audio::Instance().Stop(second, 1);
  RunSeconds(0.5f);
  // The default priority is enough to displace a sound of 9 once that is fading, and of two fading
  // sounds the older goes. The other ends by itself after its second, leaving Stop nothing to
  // stop.
  EXPECT_NE(Ding(), 0);
  EXPECT_FALSE(Playing(first));
  EXPECT_TRUE(Playing(second));
  RunSeconds(0.6f);
  EXPECT_FALSE(Audio::Instance().Stop(second));
}

TEST_F(AudioTest, AnUnknownSoundOrGroupIsSilence) {
  EXPECT_EQ(Audio::Instance().Play("Dong", "Effects"), 0);
  EXPECT_TRUE(log.Contains("Dong"));
  EXPECT_EQ(Audio::Instance().Play("Ding", "Voices"), 0);
}

TEST_F(AudioTest, TheSpeakerFollowsTheBooks) {
  // Has to be set before the device opens; the override priority makes it win over an environment
  // variable.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Audio& audio = Audio::Instance();
  audio.OpenDevice();
  audio.Play("Song", "Music", {.loop = true, .fadeInSeconds = 1});
  Ding({.loop = true});
  EXPECT_TRUE(Mix_PlayingMusic());
  // The mixer counts channels here, and music is not played on one.
  EXPECT_EQ(Mix_Playing(-1), 1);
  RunSeconds(0.5f);
  // Half the group's volume times a fade that is half done gives a quarter of the maximum, 32 of
  // 128.
  EXPECT_NEAR(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4, 1);

  audio.SetMuted("Music", true);
  // Muting reaches the mixer with a frame, so one has to run first.
  RunSeconds(0.1f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);

  // A phone runs no frame between the notice and the suspension.
  Application::Instance().SetInBackground(true);
  EXPECT_TRUE(Mix_PausedMusic());
  Application::Instance().SetInBackground(false);
  EXPECT_FALSE(Mix_PausedMusic());

  audio.StopAll();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace pellor
