#pragma once
// Renders sound recipes to clips: the retro effects of the game (bites, chimes, bursts) and the notes
// of the music loop. Rendering is deterministic: the same recipe gives the same samples on every run,
// its noise drawn from a generator of its own, never from the game's streams.
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace Engine {

class EffectSynth {
public:
    static constexpr int kSampleRate = 44100;

    // The whole sound, `recipe.Length()` seconds long, ending in silence.
    static AudioClip Render(const SoundRecipe& recipe, int sampleRate = kSampleRate);
    // Adds the sound into `out` from sample `start` on, scaled by `gain`; samples past the end wrap to
    // the front, so a note ringing over a loop's end sounds at its start.
    static void RenderInto(const SoundRecipe& recipe, float gain, std::vector<float>& out, size_t start, int sampleRate);
};

} // namespace Engine
