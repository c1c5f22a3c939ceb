/*
 * Checks mixing by the numbers: tiny 8-bit files are played, and the left channel of the mixed
 * output is compared sample by sample. Expected values follow from sample, group volume and sound
 * volume, multiplied and summed. Sounds left playing by one mix carry on in the next, so the order
 * of calls within a test matters.
 */
#include "framework/sound_manager.h"

#include <cstdint>
#include <vector>

#include "engine/io/wav_file.h"
#include "framework/framework_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public FrameworkTest {
 protected:
  SoundManagerTest() {
    // At the group's volume of one half: 1024, then 2048.
    files.Write("Assets/ramp.wav", WavFile(1, 4000, 8, "\x88\x90"));
    // The byte 0xFF is 127 above the middle of 128, so 127 * 256 = 32512, or 16256 at half volume.
    files.Write("Assets/loud.wav", WavFile(1, 8000, 8, "\xFF"));
    files.Write("Assets/empty.wav", WavFile(2, 8000, 16, ""));
  }

  std::vector<std::int16_t> MixLeft(size_t frames) {
    Step();
    // Filled with ones, so that an expected 0 proves that the mixer wrote silence.
    std::vector<std::int16_t> stereo(frames * 2, 1);
    sounds.Mixer()->Mix(stereo, 8000);
    std::vector<std::int16_t> left;
    for (size_t i = 0; i < frames; ++i) left.push_back(stereo[i * 2]);
    return left;
  }

  SoundManager& sounds = Get<SoundManager>();
};

TEST_F(SoundManagerTest, ASoundIsResampledAndEndsUnlessItLoops) {
  sounds.Play("Assets/ramp.wav", "Effects");
  sounds.Play("Assets/empty.wav", "Effects", {.loop = true});
  sounds.Stop(sounds.Play("Assets/loud.wav", "Effects"));
  // At 4000 Hz into 8000 Hz a sample spans two frames: 1024, the midpoint 1536, then 2048 twice.
  // The empty loop adds nothing and must not hang the mixer.
  EXPECT_THAT(MixLeft(5), ElementsAre(1024, 1536, 2048, 2048, 0));
  const int looping = sounds.Play("Assets/ramp.wav", "Effects", {.loop = true, .volume = 0.5f});
  EXPECT_THAT(MixLeft(5), ElementsAre(512, 768, 1024, 1024, 512));
  sounds.Stop(looping);
  EXPECT_THAT(MixLeft(1), ElementsAre(0));
}

TEST_F(SoundManagerTest, AFullGroupGivesWayByPriorityAndTheSumDoesNotWrap) {
  sounds.Play("Assets/ramp.wav", "Effects", {.priority = 5});
  sounds.Play("Assets/loud.wav", "Effects", {.priority = 1});
  sounds.Play("Assets/ramp.wav", "Effects", {.priority = 2});
  sounds.Play("Assets/loud.wav", "Effects", {.priority = 0});
  // Two ramps of 1024 remain: priority 2 displaced priority 1, and priority 0 was refused.
  EXPECT_THAT(MixLeft(1), ElementsAre(2048));
  sounds.Play("Assets/loud.wav", "Effects", {.priority = 9, .volume = 2});
  // The surviving ramp is at 1536 and the loud sound adds 32512; the sum of 34048 is held at
  // 32767.
  EXPECT_THAT(MixLeft(1), ElementsAre(32767));
}

}  // namespace
}  // namespace corvane
