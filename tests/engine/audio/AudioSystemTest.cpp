/*
 * Steps a World and checks that the audio system produces samples by game time, 44100 for each
 * second, whether or not a sound is playing. An output that only records keeps the blocks in
 * order, so a sample's index is also its time in the run. The WAV tests use no world: they write a
 * small file, read it back and check the header fields at their byte offsets.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/EffectSynth.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/audio/WavFileWriter.h"
#include "engine/core/InputEvent.h"
#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

namespace {

// A block is only a view, so its samples are copied here to outlast the call.
struct RecordingOutput final : Engine::IAudioOutput {
    std::vector<std::int16_t> samples;
    std::vector<bool> pauses;
    void Write(std::span<const std::int16_t> block) override { samples.insert(samples.end(), block.begin(), block.end()); }
    void SetPaused(bool paused) override { pauses.push_back(paused); }
};

// Sustain gives up the 0.01 s that decay takes, so the clip lasts as long as asked: Tone(0.5) is
// 0.49 + 0.01. Keep seconds above 0.01, or sustain is no longer positive.
std::shared_ptr<const Engine::AudioClip> Tone(double seconds) {
    Engine::SoundRecipe recipe;
    recipe.wave = Engine::Waveform::Square;
    recipe.attack = 0.0f;
    recipe.sustain = static_cast<float>(seconds) - 0.01f;
    recipe.decay = 0.01f;
    return std::make_shared<Engine::AudioClip>(Engine::EffectSynth::Render(recipe, Engine::AudioSystem::kSampleRate));
}

// The range is half open and cut at the last sample. A range past the end also reads as silent,
// which is why the size is checked before a false result counts.
bool Audible(const std::vector<std::int16_t>& samples, size_t from, size_t to) {
    for (size_t index = from; index < to && index < samples.size(); ++index) {
        if (samples[index] != 0) return true;
    }
    return false;
}

TEST(AudioSystem, MixesAsManySamplesAsGameTimePassed) {
    Engine::World world;
    RecordingOutput output;
    auto& audio = world.System<Engine::AudioSystem>();
    audio.AddOutput(output);
    // Each frame is 44100 / 60 = 735 samples, and 90 of them make 66150.
    for (int frame = 0; frame < 90; ++frame) world.Step(1.0f / 60.0f);
    EXPECT_EQ(output.samples.size(), 66150u);   // 1.5 s
    world.Step(0.25f);
    EXPECT_EQ(output.samples.size(), 66150u + 11025u);
    // The output is declared after the world and dies first, so it is taken out while both are
    // alive.
    audio.RemoveOutput(output);
}

TEST(AudioSystem, PausesWithTheApplication) {
    Engine::World world;
    RecordingOutput output;
    auto& audio = world.System<Engine::AudioSystem>();
    audio.AddOutput(output);
    // The tone outlasts all three steps of 0.1 s, so silence in the second one comes from the
    // pause and not from the tone's end.
    ASSERT_TRUE(audio.Mixer().PlayEffect(Tone(0.5)));
    world.Step(0.1f);
    EXPECT_TRUE(Audible(output.samples, 0, 4410));
    world.InjectInput({Engine::InputEventType::Pause});
    world.Step(0.1f);
    // The paused tenth of a second is silence, and the file keeps it, so its time stays the run's.
    EXPECT_EQ(output.samples.size(), 8820u);
    EXPECT_FALSE(Audible(output.samples, 4410, 8820));
    world.InjectInput({Engine::InputEventType::Resume});
    world.Step(0.1f);
    EXPECT_TRUE(Audible(output.samples, 8820, 13230));
    EXPECT_EQ(output.pauses, (std::vector<bool>{false, true, false}));
    audio.RemoveOutput(output);
}

TEST(AudioSystem, WithoutAnOutputSoundsStillEndInTime) {
    Engine::World world;
    auto& audio = world.System<Engine::AudioSystem>();
    ASSERT_TRUE(audio.Mixer().PlayEffect(Tone(0.2)));
    world.Step(0.1f);
    EXPECT_EQ(audio.Mixer().ActiveVoices(), 1);
    // Game time is now 0.25 s, past the end of the 0.2 s tone.
    world.Step(0.15f);
    EXPECT_EQ(audio.Mixer().ActiveVoices(), 0);
}

TEST(WavFileWriter, WritesAPcmHeaderThatCountsTheSamples) {
    Testing::TempFolder folder;
    Engine::WavFileWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(folder.File("out.wav"), 44100, error)) << error;
    const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768};
    writer.Write(samples);
    writer.Write(samples);
    ASSERT_TRUE(writer.Close(error)) << error;
    const std::string bytes = Testing::TempFolder::Read(folder.File("out.wav"));
    // Two writes of five 16-bit samples make 2 * 5 * 2 = 20 bytes after the 44 of the header.
    ASSERT_EQ(bytes.size(), 44u + 20u);
    // Reads four bytes, lowest first. The cast through unsigned char keeps a byte of 0x80 or more
    // from spreading its sign over the higher bits.
    auto word = [&](size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // This size leaves out the eight bytes up to and including itself: 64 - 8 = 56.
    EXPECT_EQ(word(4), 36u + 20u);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(word(24), 44100u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(word(40), 20u);
    // Sample 3 starts 3 * 2 = 6 bytes into the data.
    EXPECT_EQ(static_cast<unsigned char>(bytes[44 + 6]), 0xffu);   // 32767, low byte first
    EXPECT_EQ(static_cast<unsigned char>(bytes[44 + 7]), 0x7fu);
}

TEST(WavFileWriter, AFolderThatIsNotThereFailsAtOpen) {
    Testing::TempFolder folder;
    Engine::WavFileWriter writer;
    std::string error;
    EXPECT_FALSE(writer.Open(folder.File("missing/out.wav"), 44100, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
