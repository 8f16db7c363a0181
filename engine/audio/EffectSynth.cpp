/*
 * Renders a recipe sample by sample: FrequencyAt gives the pitch of the moment, which moves a
 * phase through the cycle, Wave turns the phase into a level, and Envelope shapes its loudness.
 * Render makes a zeroed clip and uses RenderInto on it; music calls RenderInto directly to layer
 * notes in one buffer.
 */
#include "engine/audio/EffectSynth.h"

#include <cmath>
#include <numbers>

#include "engine/math/RandomGenerator.h"

namespace Engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Takes each stage's length off `time` in turn. An attack of 0 never reaches the division, and
// halfway through the decay the level is 0.25.
float Envelope(const SoundRecipe& recipe, double time) {
    if (time < recipe.attack) return static_cast<float>(time / recipe.attack);
    time -= recipe.attack;
    if (time < recipe.sustain) return 1.0f;
    time -= recipe.sustain;
    if (recipe.decay <= 0.0f || time >= recipe.decay) return 0.0f;
    const double left = 1.0 - time / recipe.decay;
    return static_cast<float>(left * left);   // a quadratic fall sounds like a struck thing dying away
}

double FrequencyAt(const SoundRecipe& recipe, double time, double length) {
    double frequency = recipe.frequency;
    // The slide covers equal musical intervals in equal times: from 440 to 110 Hz, the halfway
    // pitch is 220. The starting frequency must be above 0.
    if (recipe.endFrequency > 0.0f && length > 0.0) {
        frequency *= std::pow(static_cast<double>(recipe.endFrequency) / recipe.frequency, time / length);
    }
    if (recipe.jumpAt > 0.0f && time >= recipe.jumpAt) frequency *= recipe.jumpRatio;
    if (recipe.vibratoDepth > 0.0f) frequency *= 1.0 + recipe.vibratoDepth * std::sin(kTwoPi * recipe.vibratoRate * time);
    return frequency;
}

// One cycle position (0..1) to a sample in -1..1.
float Wave(const SoundRecipe& recipe, double phase, float noise) {
    switch (recipe.wave) {
        case Waveform::Square: return phase < recipe.duty ? 1.0f : -1.0f;
        case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0);
        case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Waveform::Noise: return noise;
    }
    return 0.0f;
}

} // namespace

AudioClip EffectSynth::Render(const SoundRecipe& recipe, int sampleRate) {
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.samples.assign(static_cast<size_t>(std::ceil(recipe.Length() * sampleRate)), 0.0f);
    RenderInto(recipe, 1.0f, clip.samples, 0, sampleRate);
    return clip;
}

void EffectSynth::RenderInto(const SoundRecipe& recipe, float gain, std::vector<float>& out, size_t start,
                             int sampleRate) {
    if (out.empty() || sampleRate <= 0) return;
    const double length = recipe.Length();
    const auto count = static_cast<size_t>(std::ceil(length * sampleRate));
    // A fresh generator with a fixed seed for each call makes the noise independent of what was
    // rendered before.
    RandomGenerator noiseSource(0x5eed);
    float noise = noiseSource.Range(-1.0f, 1.0f);
    double phase = 0.0;
    for (size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / sampleRate;
        // Adding up the phase, rather than multiplying time by frequency, keeps the wave
        // continuous when the pitch slides or jumps.
        phase += FrequencyAt(recipe, time, length) / sampleRate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            // Noise holds its value for a whole cycle, which is how the frequency sets its
            // coarseness.
            noise = noiseSource.Range(-1.0f, 1.0f);
        }
        const float sample = Wave(recipe, phase, noise) * Envelope(recipe, time) * recipe.volume * gain;
        // Adds instead of assigning, so notes can overlap. In a buffer of 1000, start 990 and
        // index 15 land on sample 5.
        out[(start + index) % out.size()] += sample;
    }
}

} // namespace Engine
