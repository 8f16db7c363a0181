/*
 * Renders short sounds and a music loop to sample arrays and measures the result: length, peak
 * level, silence at the end and how often the wave changes sign. Sound recipes are built in code,
 * while music comes from JSON text through a strict reader, the same path that has to report
 * faults. Expected values follow from the inputs, such as envelope times added up or beats divided
 * by tempo. The fault table pairs each wrong text with the field path its message must contain.
 */
#include "engine/audio/EffectSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/MusicLoop.h"
#include "engine/storage/AuthoringError.h"

namespace {

using Engine::AudioClip;
using Engine::EffectSynth;
using Engine::SoundRecipe;
using Engine::Waveform;

// Times are seconds from the clip's start. The end is clamped to the samples there are, and an
// empty range gives 0, so a check for quiet needs a range that really holds samples.
float PeakBetween(const AudioClip& clip, double from, double to) {
    const auto first = static_cast<size_t>(from * clip.sampleRate);
    const auto last = std::min(clip.samples.size(), static_cast<size_t>(to * clip.sampleRate));
    float peak = 0.0f;
    for (size_t index = first; index < last; ++index) peak = std::max(peak, std::fabs(clip.samples[index]));
    return peak;
}

// The arguments follow the order of the envelope: attack, sustain, decay. A field that is not set
// here keeps its default.
SoundRecipe Recipe(Waveform wave, float frequency, float endFrequency, float attack, float sustain, float decay, float volume) {
    SoundRecipe recipe;
    recipe.wave = wave;
    recipe.frequency = frequency;
    recipe.endFrequency = endFrequency;
    recipe.attack = attack;
    recipe.sustain = sustain;
    recipe.decay = decay;
    recipe.volume = volume;
    return recipe;
}

struct RenderCase {
    const char* name;
    SoundRecipe recipe;
    // Attack, sustain and decay added up: the square blip is 0.002 + 0.03 + 0.05 = 0.082.
    double seconds;   // the clip's length
};
const RenderCase kRenderCases[] = {
    {"square blip", Recipe(Waveform::Square, 440, 0, 0.002f, 0.03f, 0.05f, 0.5f), 0.082},
    {"falling saw", Recipe(Waveform::Saw, 600, 150, 0.005f, 0.0f, 0.2f, 0.8f), 0.205},
    {"sine chime", Recipe(Waveform::Sine, 880, 0, 0.001f, 0.1f, 0.4f, 0.3f), 0.501},
    {"rising triangle", Recipe(Waveform::Triangle, 200, 800, 0.01f, 0.1f, 0.1f, 0.6f), 0.21},
    {"noise burst", Recipe(Waveform::Noise, 4000, 500, 0.0f, 0.05f, 0.3f, 0.7f), 0.35},
};

TEST(EffectSynth, RendersTheEnvelopesLengthAtItsVolumeAndEndsInSilence) {
    for (const RenderCase& test : kRenderCases) {
        const AudioClip clip = EffectSynth::Render(test.recipe, 44100);
        // The length may be off by one sample, because a clip holds a whole number of them.
        EXPECT_NEAR(clip.Duration(), test.seconds, 1.0 / 44100 + 1e-9) << test.name;
        // Every wave reaches its peak at full volume, and never above it.
        EXPECT_LE(clip.Peak(), test.recipe.volume + 1e-6f) << test.name;
        // The margin is for waves that spend little time at full level: the falling saw has no
        // sustain, so its envelope is at the top only for a moment.
        EXPECT_GT(clip.Peak(), test.recipe.volume * 0.7f) << test.name;
        // The last hundredth of the decay is all but silent: no click at the end.
        const double tail = test.seconds - test.recipe.decay * 0.01;
        // A straight-line fade would still be at about 0.01 of the volume here, ten times the
        // limit, so the decay has to flatten out towards its end.
        EXPECT_LT(PeakBetween(clip, tail, test.seconds), test.recipe.volume * 0.001f) << test.name;
    }
}

TEST(EffectSynth, TheSameRecipeRendersTheSameSamples) {
    const SoundRecipe noise = Recipe(Waveform::Noise, 3000, 0, 0.0f, 0.1f, 0.1f, 0.5f);
    // The samples are compared exactly, so the noise has to come from a sequence that starts
    // afresh with each render.
    EXPECT_EQ(EffectSynth::Render(noise).samples, EffectSynth::Render(noise).samples);
}

TEST(EffectSynth, APitchSlideChangesHowOftenTheWaveCrossesZero) {
    // Counts sign changes between neighbouring samples, with zero taken as positive. It starts one
    // sample in because it looks back by one, and it does not clamp, so the range must lie inside
    // the clip.
    auto crossings = [](const AudioClip& clip, double from, double to) {
        int count = 0;
        const auto last = static_cast<size_t>(to * clip.sampleRate);
        for (auto index = static_cast<size_t>(from * clip.sampleRate) + 1; index < last; ++index) {
            if ((clip.samples[index - 1] < 0.0f) != (clip.samples[index] < 0.0f)) ++count;
        }
        return count;
    };
    // A sine crosses zero twice a cycle: a tenth of a second holds 320 crossings at 1600 Hz and 40
    // at 200 Hz. Asking for a factor of three leaves room for the pitch moving inside both
    // windows. The 0.01 s decay keeps the second window inside the clip.
    const AudioClip slide = EffectSynth::Render(Recipe(Waveform::Sine, 1600, 200, 0.0f, 1.0f, 0.01f, 0.5f));
    EXPECT_GT(crossings(slide, 0.0, 0.1), 3 * crossings(slide, 0.9, 1.0));
}

struct NoteCase {
    const char* name;
    float frequency;
};
// Equal temperament from A4 = 440: an octave down halves it, and F#3 is three semitones under A3,
// 220 * 2^(-3/12) = 185.0.
const NoteCase kNotes[] = {{"A4", 440.0f}, {"A3", 220.0f}, {"C4", 261.63f}, {"F#3", 185.0f}, {"Bb2", 116.54f}};

TEST(MusicLoop, NoteNamesGiveTheirFrequencies) {
    for (const NoteCase& note : kNotes) {
        float frequency = 0.0f;
        ASSERT_TRUE(Engine::NoteFrequency(note.name, frequency)) << note.name;
        EXPECT_NEAR(frequency, note.frequency, 0.01f) << note.name;
    }
    // A name needs a capital letter from A to G and one octave digit with nothing after it, so
    // "C#" fails for its missing octave and "A44" for its extra digit.
    for (const char* wrong : {"H4", "A", "A44", "C#", "c4", ""}) {
        float frequency = 0.0f;
        EXPECT_FALSE(Engine::NoteFrequency(wrong, frequency)) << wrong;
    }
}

// The file name given here is only a label for messages; nothing is read from disk.
Engine::JsonReader Strict(const char* text) {
    return Engine::JsonReader(Engine::Json::parse(text), "sounds.json", Engine::JsonReader::Mode::Strict);
}

TEST(MusicLoop, RendersItsBeatsAndJoinsItsEnd) {
    Engine::MusicLoop loop;
    Strict(R"({"tempo": 120, "beats": 4, "tracks": [
        {"instrument": {"wave": "sine", "attack": 0.01, "sustain": 0.2, "decay": 0.6}, "step": 1,
         "notes": ["C4", "-", "E4+G4", "A3"]}]})").Get(loop);
    const AudioClip clip = loop.Render(44100);
    // Four beats at 120 a minute last 4 * 60 / 120 = 2 s. The last note starts at 1.5 s and lasts
    // 0.81 s, yet the clip does not grow to hold it.
    EXPECT_NEAR(clip.Duration(), 2.0, 1e-4);
    EXPECT_GT(clip.Peak(), 0.2f);
    // The last note rings past the end into the loop's start, under the first.
    EXPECT_GT(PeakBetween(clip, 0.4, 0.5), 0.0f);
}

// Faults in the music name the field they were found at.
struct LoopFault {
    const char* text;
    const char* field;
};
// Some texts hold two faults, which fixes the order of the checks: with the wave "organ" there is
// also one note for four beats, but the instrument is told first, and a tempo of 900 is told
// before the empty track list.
const LoopFault kLoopFaults[] = {
    {R"({"tempo": 90, "beats": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": ["C4", "Q4", "-", "-"]}]})",
     "/tracks/0/notes/1"},
    {R"({"tempo": 90, "beats": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": ["C4"]}]})", "/tracks/0/notes"},
    {R"({"tempo": 90, "beats": 4, "tracks": [{"instrument": {"wave": "organ"}, "notes": ["C4"]}]})",
     "/tracks/0/instrument/wave"},
    {R"({"tempo": 900, "beats": 4, "tracks": []})", "/tempo"},
    {R"({"tempo": 90, "beats": 4, "tracks": []})", "/tracks"},
    {R"({"tempo": 90, "beats": 1, "tracks": [{"instrument": {"wave": "sine", "decay": 0}, "notes": ["C4"]}]})",
     "/tracks/0/instrument/decay"},
};

TEST(MusicLoop, WrongDataNamesFileAndField) {
    for (const LoopFault& fault : kLoopFaults) {
        Engine::MusicLoop loop;
        try {
            Strict(fault.text).Get(loop);
            // Reached only if the wrong text was read without an exception. It does not end the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << fault.text;
        } catch (const Engine::AuthoringError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("sounds.json"), std::string::npos) << message;
            EXPECT_NE(message.find(fault.field), std::string::npos) << message;
        }
    }
}

} // namespace
