/*
 * Reads a loop from JSON and renders it to a clip. Note names become frequencies while reading, so
 * rendering deals only in numbers. Each note of a chord is a copy of the track's instrument at a
 * new pitch, added into one shared buffer by EffectSynth. The reader checks that each track fills
 * the loop, which Render does not check again.
 */
#include "engine/audio/MusicLoop.h"

#include <cmath>
#include <string>

#include "engine/audio/EffectSynth.h"

namespace Engine {

namespace {

// Semitones of the natural notes above C.
int NaturalOffset(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

// "E4+G4" to its frequencies; "-" to none. False when any name is not a note.
bool ParseChord(std::string_view text, std::vector<float>& frequencies) {
    frequencies.clear();
    if (text == "-") return true;
    while (!text.empty()) {
        const size_t plus = text.find('+');
        float frequency = 0.0f;
        // With no plus left, `plus` is npos and substr takes the rest of the text.
        if (!NoteFrequency(text.substr(0, plus), frequency)) return false;
        frequencies.push_back(frequency);
        if (plus == std::string_view::npos) break;
        text.remove_prefix(plus + 1);
        // Catches a trailing plus: without this, "C4+" would end the loop and pass as a plain C4.
        if (text.empty()) return false;
    }
    return !frequencies.empty();
}

void ReadTrack(const JsonReader& node, MusicTrack& track, int beats) {
    node.RejectUnknownFields({"instrument", "step", "notes"});
    node.Required("instrument", track.instrument).Read("step", track.step, {0.125, 64.0});
    std::vector<std::string> names;
    node.Required("notes", names);
    track.notes.clear();
    for (size_t index = 0; index < names.size(); ++index) {
        std::vector<float> chord;
        if (!ParseChord(names[index], chord)) {
            node.Field("notes").Elements()[index].Fail(
                "expected a note name such as \"C4\", \"F#3\" or a chord \"E4+G4\", or \"-\" for a rest, found \"" +
                names[index] + "\"");
            return;
        }
        track.notes.push_back(std::move(chord));
    }
    const double filled = track.step * static_cast<double>(track.notes.size());
    // The tolerance allows for steps a float cannot hold exactly: 48 notes of a third of a beat
    // come to about 16.0000005, which still counts as 16 beats.
    if (std::fabs(filled - beats) > 1e-6) {
        node.Field("notes").Fail("expected notes times step to fill the loop's " + std::to_string(beats) +
                                 " beats, got " + std::to_string(filled));
    }
}

} // namespace

// Accepts a capital letter, an optional '#' or 'b', then one digit from 0 to 8. `frequency` is
// written only on success.
bool NoteFrequency(std::string_view name, float& frequency) {
    if (name.size() < 2 || name.size() > 3) return false;
    int semitone = NaturalOffset(name[0]);
    if (semitone < 0) return false;
    size_t next = 1;
    if (name[next] == '#' || name[next] == 'b') {
        semitone += name[next] == '#' ? 1 : -1;
        ++next;
    }
    // The length is compared first, so "F#", which has no octave, fails before a character past
    // its end is read.
    if (next + 1 != name.size() || name[next] < '0' || name[next] > '8') return false;
    const int octave = name[next] - '0';
    // Counts semitones from A4, A being 9 above C. C4 gives -9, about 261.63 Hz; Cb4 gives -10,
    // the same pitch as B3.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    frequency = static_cast<float>(440.0 * std::pow(2.0, fromA4 / 12.0));
    return true;
}

AudioClip MusicLoop::Render(int sampleRate) const {
    AudioClip clip;
    clip.sampleRate = sampleRate;
    // The buffer is exactly one loop long, so tails that ring past the end wrap to the front.
    clip.samples.assign(static_cast<size_t>(std::llround(Length() * sampleRate)), 0.0f);
    const double secondsPerBeat = 60.0 / tempo;
    for (const MusicTrack& track : tracks) {
        for (size_t step = 0; step < track.notes.size(); ++step) {
            // Each start is worked out from the step's index, so rounding does not pile up along
            // the track. At tempo 72 and 44100 Hz a beat is 36750 samples, so with a step of 1 the
            // note at index 3 starts at 110250.
            const auto start = static_cast<size_t>(std::llround(step * track.step * secondsPerBeat * sampleRate));
            const std::vector<float>& chord = track.notes[step];
            // A chord's notes share the instrument's loudness.
            const float gain = chord.empty() ? 0.0f : 1.0f / std::sqrt(static_cast<float>(chord.size()));
            for (float frequency : chord) {
                SoundRecipe note = track.instrument;
                // Keeps the instrument's slide as a ratio: one from 220 to 110 Hz played at 440
                // ends at 220. It must run before the next line overwrites the frequency it
                // divides by.
                if (note.endFrequency > 0.0f) note.endFrequency *= frequency / note.frequency;
                note.frequency = frequency;
                EffectSynth::RenderInto(note, gain, clip.samples, start, sampleRate);
            }
        }
    }
    return clip;
}

void JsonField<MusicLoop>::Read(const JsonReader& node, MusicLoop& loop) {
    node.RejectUnknownFields({"tempo", "beats", "tracks"});
    node.Required("tempo", loop.tempo, {30.0, 240.0}).Required("beats", loop.beats, {1, 256});
    loop.tracks.clear();
    for (const JsonReader& element : node.RequiredArray("tracks")) {
        MusicTrack track;
        ReadTrack(element, track, loop.beats);
        loop.tracks.push_back(std::move(track));
    }
    // Checked only while the node is still Ok, so an earlier fault is not followed by this one.
    if (node.Ok() && loop.tracks.empty()) node.Field("tracks").Fail("expected at least one track");
}

} // namespace Engine
