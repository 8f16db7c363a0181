#pragma once
// The game's sounds as authored data, assets/config/sounds.json: the volumes, the voice limit, how much
// each play's pitch may stray, the music loop with its fades, and one effect per SoundCue:
//   { "volumes": { "master": 1, "effects": 0.8, "music": 0.5 }, "voices": 8, "pitchVariation": 0.05,
//     "music": { "fadeIn": 2, "fadeOut": 0.5, "loop": { "tempo": 72, "beats": 16, "tracks": [...] } },
//     "effects": { "PetBite": { "priority": 1, "minInterval": 0.06, "sound": { "wave": "square", ... } }, ... } }
// Every cue needs its effect. The sound recipe and music loop formats are Engine::SoundRecipe's and
// Engine::MusicLoop's.
#include <array>
#include <string_view>

#include "engine/audio/MusicLoop.h"
#include "engine/audio/SoundRecipe.h"
#include "game/infrastructure/EnumText.h"
#include "game/infrastructure/SoundCue.h"

namespace Engine {
class JsonReader;
}

namespace Zorvane::Scripts::Sound {

struct SoundEffectEntry {
    Engine::SoundRecipe sound;
    int priority = 0;            // higher keeps its voice when all are busy
    float minInterval = 0.05f;   // seconds: a repeat sooner than this is not played (a shower of coins rings once)
};

struct SoundConfig {
    static constexpr std::string_view kConfigPath = "config/sounds.json";
    static constexpr std::size_t kCueCount = Infrastructure::EnumMembers<Infrastructure::SoundCue>().size();

    float masterVolume = 1.0f;
    float effectsVolume = 0.8f;
    float musicVolume = 0.5f;
    int voices = 8;
    float pitchVariation = 0.05f;   // each play's pitch is 1 ± up to this
    float musicFadeIn = 2.0f;       // seconds
    float musicFadeOut = 0.5f;      // seconds
    Engine::MusicLoop music;
    std::array<SoundEffectEntry, kCueCount> effects{};

    const SoundEffectEntry& Effect(Infrastructure::SoundCue cue) const { return effects[static_cast<std::size_t>(cue)]; }

    // Strict: a missing file or effect, a wrong or unknown field throws AuthoringError naming the file and field.
    static SoundConfig Load(std::string_view relativePath = kConfigPath);
    static SoundConfig Read(const Engine::JsonReader& reader);
};

} // namespace Zorvane::Scripts::Sound
