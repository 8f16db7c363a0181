#pragma once
// A looping piece of music written as tracks of notes on a beat grid, each track played by one
// instrument (a sound recipe whose pitch each note sets). Rendered once into a clip whose end joins its
// start without a seam. Authored data describes it as
//   { "tempo": 72, "beats": 16, "tracks": [
//       { "instrument": { "wave": "triangle", "frequency": 220, "attack": 0.05, "sustain": 0.6, "decay": 0.8 },
//         "step": 1, "notes": ["C4", "E4+G4", "-", "A3"] } ] }
// A note is a name with an optional sharp and an octave ("F#3"), chords join names with "+", "-" rests.
// Each track's notes times its step must fill exactly `beats` beats.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/storage/JsonReader.h"

namespace Engine {

struct MusicTrack {
    SoundRecipe instrument;              // its frequency is replaced by each note's; the envelope plays per note
    float step = 1.0f;                   // beats per note
    std::vector<std::vector<float>> notes;   // per step, the frequencies sounding from it (none: a rest)
};

struct MusicLoop {
    float tempo = 72.0f;   // beats per minute
    int beats = 16;        // the loop's length
    std::vector<MusicTrack> tracks;

    double Length() const { return beats * 60.0 / tempo; }   // seconds
    AudioClip Render(int sampleRate) const;
};

// The frequency in Hz of a note name ("A4" is 440, "C#3", "Bb2"); false when it is not one.
bool NoteFrequency(std::string_view name, float& frequency);

template <>
struct JsonField<MusicLoop> {
    static void Read(const JsonReader& node, MusicLoop& loop);
};

} // namespace Engine
