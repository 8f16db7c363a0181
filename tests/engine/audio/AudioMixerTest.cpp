/*
 * Checks the mixer by arithmetic: clips of one constant level, or of a known rising or repeating
 * pattern, are played, a few samples are mixed, and the numbers that come out tell which clips
 * sound, how loud, and how far they have got. Each test builds its own mixer and drives it by hand
 * through Mix or Advance, so no sound device or real time is involved. Both move playback on,
 * which makes the order and size of those calls part of each expectation. The limit on voices is
 * the second constructor argument and concerns effects; music plays beside them.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AudioBus;
using Engine::AudioClip;
using Engine::AudioMixer;

// At 1000 samples a second one sample is one millisecond, so a fade of 0.1 s is 100 samples. Clips
// use the mixer's own rate, so at pitch 1 one clip sample gives one output sample.
constexpr int kRate = 1000;

// A clip of `count` samples all at `level`, so a mix shows which clips sound and how loud.
std::shared_ptr<const AudioClip> Constant(float level, size_t count = 100) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = kRate;
    clip->samples.assign(count, level);
    return clip;
}

// Moves the mixer on by one sample, so a second call hears the next one.
float MixOne(AudioMixer& mixer) {
    float sample = 0.0f;
    mixer.Mix({&sample, 1});
    return sample;
}

// Each case fills a two-voice mixer with the effects `playing` (priorities, in start order, each a
// level telling it apart), then plays one more of `priority`, and names what is heard after.
struct VoiceCase {
    const char* name;
    std::vector<int> playing;
    int priority;
    bool accepted;
    float heard;   // the sum of the levels still sounding
};
// The levels are chosen so that each sum tells who is left. For {1, 5} and a new effect of 3, the
// first (0.01) is dropped and 0.02 + 0.10 = 0.12 is heard; dropping the other would give 0.11, and
// a refusal 0.03.
const VoiceCase kVoiceCases[] = {
    {"a free voice takes any effect", {5}, 0, true, 0.01f + 0.10f},
    {"full of higher ones: refused", {5, 5}, 1, false, 0.01f + 0.02f},
    {"a higher one takes the lowest voice", {1, 5}, 3, true, 0.02f + 0.10f},
    {"equals: the oldest gives way", {2, 2}, 2, true, 0.02f + 0.10f},
    {"the lowest goes even when it is the newest", {5, 1}, 1, true, 0.01f + 0.10f},
};

TEST(AudioMixer, VoiceLimitKeepsTheHighestPriorities) {
    for (const VoiceCase& test : kVoiceCases) {
        AudioMixer mixer(kRate, 2);
        for (size_t index = 0; index < test.playing.size(); ++index) {
            // Levels follow the start order: 0.01 for the first effect, 0.02 for the second.
            ASSERT_TRUE(mixer.PlayEffect(Constant(0.01f * static_cast<float>(index + 1)), test.playing[index])) << test.name;
        }
        EXPECT_EQ(mixer.PlayEffect(Constant(0.10f), test.priority), test.accepted) << test.name;
        EXPECT_LE(mixer.ActiveVoices(), 2) << test.name;
        EXPECT_NEAR(MixOne(mixer), test.heard, 1e-6f) << test.name;
    }
}

TEST(AudioMixer, EffectsEndWithTheirClipAndFreeTheirVoice) {
    AudioMixer mixer(kRate, 1);
    ASSERT_TRUE(mixer.PlayEffect(Constant(0.5f, 10)));
    std::vector<float> out(20);
    mixer.Mix(out);
    EXPECT_FLOAT_EQ(out[9], 0.5f);
    EXPECT_FLOAT_EQ(out[10], 0.0f);
    // The voice is given back within the Mix call in which the clip runs out, at sample 10 of 20,
    // with no further call needed.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixer, PitchPlaysTheClipFasterAndShorter) {
    AudioMixer mixer(kRate, 1);
    // At twice the pitch 100 samples last 100 / 2 = 50, so 49 is the last one heard and 50 is
    // silent.
    ASSERT_TRUE(mixer.PlayEffect(Constant(0.5f, 100), 0, 1.0f, 2.0f));
    std::vector<float> out(60);
    mixer.Mix(out);
    EXPECT_GT(out[49], 0.0f);
    EXPECT_EQ(out[50], 0.0f);
}

// Muting is a volume of 0: effects are refused without taking a voice, and nothing is made.
struct MuteCase {
    const char* name;
    AudioBus bus;
    bool effectAccepted;
    float heard;   // an effect of 0.2 over music of 0.3
};
// Muting the master also refuses the effect, though the effects bus itself is at full volume.
const MuteCase kMuteCases[] = {
    {"effects muted: music alone", AudioBus::Effects, false, 0.3f},
    {"music muted: the effect alone", AudioBus::Music, true, 0.2f},
    {"master muted: silence", AudioBus::Master, false, 0.0f},
};

TEST(AudioMixer, AMutedBusIsNotHeard) {
    for (const MuteCase& test : kMuteCases) {
        AudioMixer mixer(kRate, 4);
        // A fade of 0 puts the music at full level from the first sample, which is the one MixOne
        // hears.
        mixer.PlayMusic(Constant(0.3f), 0.0f);
        mixer.SetVolume(test.bus, 0.0f);
        EXPECT_EQ(mixer.PlayEffect(Constant(0.2f)), test.effectAccepted) << test.name;
        EXPECT_NEAR(MixOne(mixer), test.heard, 1e-6f) << test.name;
        EXPECT_EQ(mixer.IsSilent(), test.heard == 0.0f) << test.name;
    }
}

TEST(AudioMixer, MutingEffectsStopsThosePlaying) {
    AudioMixer mixer(kRate, 4);
    ASSERT_TRUE(mixer.PlayEffect(Constant(0.2f)));
    mixer.SetVolume(AudioBus::Effects, 0.0f);
    // The volume is raised again before listening: silence now proves that the effect was stopped,
    // and not just turned down.
    mixer.SetVolume(AudioBus::Effects, 1.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    EXPECT_EQ(MixOne(mixer), 0.0f);
}

TEST(AudioMixer, VolumesMultiply) {
    AudioMixer mixer(kRate, 4);
    mixer.SetVolume(AudioBus::Master, 0.5f);
    mixer.SetVolume(AudioBus::Effects, 0.5f);
    ASSERT_TRUE(mixer.PlayEffect(Constant(0.8f), 0, 0.5f));
    // Master, bus and the effect's own volume all apply: 0.8 * 0.5 * 0.5 * 0.5 = 0.1.
    EXPECT_NEAR(MixOne(mixer), 0.8f * 0.5f * 0.5f * 0.5f, 1e-6f);
}

TEST(AudioMixer, PausedGivesSilenceAndResumesWhereItStopped) {
    AudioMixer mixer(kRate, 1);
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = kRate;
    // A rising clip, so a sample's value tells its place: 0.01 is the first and 0.04 the fourth.
    for (int index = 0; index < 10; ++index) clip->samples.push_back(0.01f * static_cast<float>(index + 1));
    ASSERT_TRUE(mixer.PlayEffect(clip));
    std::vector<float> out(3);
    mixer.Mix(out);
    mixer.SetPaused(true);
    mixer.Mix(out);
    // The buffer still held 0.01 to 0.03 from the call before, so zeros show that a paused mixer
    // writes silence and doesn't leave the buffer alone.
    EXPECT_EQ(out, std::vector<float>(3, 0.0f));
    // 100 is far more than the clip's 10 samples: if it counted, the effect would be over and
    // nothing would be left to resume.
    mixer.Advance(100);   // time passing while paused moves nothing either
    mixer.SetPaused(false);
    mixer.Mix(out);
    EXPECT_NEAR(out[0], 0.04f, 1e-6f);
}

TEST(AudioMixer, MusicLoopsWithoutEnd) {
    AudioMixer mixer(kRate, 1);
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = kRate;
    clip->samples = {0.1f, 0.2f, 0.3f};
    mixer.PlayMusic(clip, 0.0f);
    // Seven samples from a clip of three make the loop wrap twice within a single Mix call.
    std::vector<float> out(7);
    mixer.Mix(out);
    const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (size_t index = 0; index < out.size(); ++index) EXPECT_NEAR(out[index], expected[index], 1e-6f) << index;
}

TEST(AudioMixer, MusicFadesInAndOutThenStops) {
    AudioMixer mixer(kRate, 1);
    mixer.PlayMusic(Constant(1.0f), 0.1f);   // 100 samples
    std::vector<float> out(50);
    mixer.Mix(out);
    // After 50 of 100 samples the fade is about halfway; the margin leaves open whether a step is
    // taken before or after a sample.
    EXPECT_NEAR(out.back(), 0.5f, 0.02f);
    EXPECT_LT(out.front(), out.back());
    mixer.Mix(out);
    // 150 samples have now passed, well beyond the fade in, so the level has to stay at 1 and not
    // climb further.
    mixer.Mix(out);
    EXPECT_FLOAT_EQ(out.back(), 1.0f);
    mixer.StopMusic(0.1f);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    // One sample short of the 100 of the fade out, so the music still counts as playing. Two more
    // make 101 and it has stopped.
    mixer.Advance(99);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    mixer.Advance(2);
    EXPECT_FALSE(mixer.IsMusicPlaying());
}

} // namespace
