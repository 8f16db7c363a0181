/*
 * Reads a sound recipe from JSON, checking each number against a range before the renderer relies
 * on it. The waveform is matched by name through a table, and the total length is tested last,
 * once the separate times are known.
 */
#include "engine/audio/SoundRecipe.h"

#include <array>
#include <string>
#include <utility>

namespace Engine {

namespace {

// The names in ReadWave's message repeat this table, so a new waveform must be added in both
// places.
constexpr std::array<std::pair<std::string_view, Waveform>, 5> kWaveNames = {{
    {"square", Waveform::Square},
    {"saw", Waveform::Saw},
    {"sine", Waveform::Sine},
    {"triangle", Waveform::Triangle},
    {"noise", Waveform::Noise},
}};

// The lower bound also keeps the frequency above 0, and pitch slides divide by it.
constexpr NumberRange kAudible{20.0, 20000.0};
constexpr NumberRange kSeconds{0.0, 10.0};

// Waves are authored by name; the choices are named when it is none of them.
void ReadWave(const JsonReader& node, Waveform& wave) {
    std::string name;
    node.Required("wave", name);
    if (!WaveformFromName(name, wave)) {
        node.Field("wave").Fail("expected \"square\", \"saw\", \"sine\", \"triangle\" or \"noise\"");
    }
}

} // namespace

// The match is exact, including case, and `wave` is left alone when no name fits.
bool WaveformFromName(std::string_view name, Waveform& wave) {
    for (const auto& [known, value] : kWaveNames) {
        if (known == name) {
            wave = value;
            return true;
        }
    }
    return false;
}

void JsonField<SoundRecipe>::Read(const JsonReader& node, SoundRecipe& recipe) {
    node.RejectUnknownFields({"wave", "frequency", "endFrequency", "attack", "sustain", "decay", "volume", "duty",
                              "vibratoDepth", "vibratoRate", "jumpAt", "jumpRatio"});
    ReadWave(node, recipe.wave);
    node.Read("frequency", recipe.frequency, kAudible)
        .Read("attack", recipe.attack, kSeconds)
        .Read("sustain", recipe.sustain, kSeconds)
        .Read("decay", recipe.decay, {0.002, 10.0})   // an instant stop clicks
        .Read("volume", recipe.volume, {0.0, 1.0})
        .Read("duty", recipe.duty, {0.05, 0.95})
        .Read("vibratoDepth", recipe.vibratoDepth, {0.0, 0.5})
        .Read("vibratoRate", recipe.vibratoRate, {0.0, 100.0})
        .Read("jumpAt", recipe.jumpAt, kSeconds)
        .Read("jumpRatio", recipe.jumpRatio, {0.1, 10.0});
    // The default of 0, meaning no slide, lies outside kAudible, so the range is applied only to a
    // value that was authored.
    if (node.Has("endFrequency")) node.Read("endFrequency", recipe.endFrequency, kAudible);
    if (node.Ok() && recipe.Length() <= 0.0f) node.Fail("expected a sound longer than 0 s (attack + sustain + decay)");
}

} // namespace Engine
