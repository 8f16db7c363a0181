#pragma once
// How one retro sound effect is made: a waveform whose pitch slides from `frequency` to `endFrequency`
// under an attack-sustain-decay envelope, with an optional vibrato and a pitch jump (the coin's
// two-note chime). EffectSynth renders it; authored data describes it as
//   { "wave": "square", "frequency": 440, "endFrequency": 220, "attack": 0.005, "sustain": 0.05,
//     "decay": 0.1, "volume": 0.5, "duty": 0.5, "vibratoDepth": 0, "vibratoRate": 0,
//     "jumpAt": 0, "jumpRatio": 1 }
// Every field but "wave" may be left out (a music instrument takes its frequency from each note).
#include <string_view>

#include "engine/storage/JsonReader.h"

namespace Engine {

enum class Waveform { Square, Saw, Sine, Triangle, Noise };

struct SoundRecipe {
    Waveform wave = Waveform::Square;
    float frequency = 440.0f;      // Hz at the start; for noise, how often the noise changes value
    float endFrequency = 0.0f;     // Hz at the end, the slide exponential between; 0 keeps `frequency`
    float attack = 0.005f;         // seconds from silence to full volume
    float sustain = 0.05f;         // seconds at full volume
    float decay = 0.1f;            // seconds from full volume to silence; authored data asks 0.002 or more
    float volume = 0.5f;           // 0..1, the peak
    float duty = 0.5f;             // square waves: the share of the period that is high, 0.05..0.95
    float vibratoDepth = 0.0f;     // share of the pitch, 0..0.5
    float vibratoRate = 0.0f;      // Hz
    float jumpAt = 0.0f;           // seconds into the sound when the pitch jumps; 0 never
    float jumpRatio = 1.0f;        // the pitch multiplier of the jump

    float Length() const { return attack + sustain + decay; }   // seconds

};

// "square", "saw", "sine", "triangle", "noise"; false for any other name.
bool WaveformFromName(std::string_view name, Waveform& wave);

// Strict reading with range checks; "wave" is required, unknown fields are faults.
template <>
struct JsonField<SoundRecipe> {
    static void Read(const JsonReader& node, SoundRecipe& recipe);
};

} // namespace Engine
