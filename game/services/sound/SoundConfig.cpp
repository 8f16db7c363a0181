/*
 * Reads the sound settings from authored JSON into a SoundConfig: volumes, voices, pitch
 * variation, music and one entry per sound cue. Load opens the file and Read does the work,
 * section by section, rejecting unknown fields and giving each number its allowed range. The cue
 * enum is the reference for the effects section, which is checked in both directions.
 */
#include "game/services/sound/SoundConfig.h"

#include "engine/audio/AudioMixer.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"

namespace Zorvane::Scripts::Sound {

namespace {

void ReadEffect(const Engine::JsonReader& node, SoundEffectEntry& entry) {
    // Priority and interval are optional and keep the entry's own values when left out; the sound
    // is required.
    node.RejectUnknownFields({"priority", "minInterval", "sound"});
    node.Read("priority", entry.priority, {0, 100})
        .Read("minInterval", entry.minInterval, {0.0, 10.0})
        .Required("sound", entry.sound);
}

} // namespace

SoundConfig SoundConfig::Load(std::string_view relativePath) { return Read(Engine::AuthoredData::Open(relativePath)); }

SoundConfig SoundConfig::Read(const Engine::JsonReader& reader) {
    SoundConfig config;
    reader.RejectUnknownFields({"volumes", "voices", "pitchVariation", "music", "effects"});
    // The whole section may be missing, and the config's default volumes then stand.
    if (const Engine::JsonReader volumes = reader.Object("volumes"); volumes.Exists()) {
        volumes.RejectUnknownFields({"master", "effects", "music"});
        volumes.Read("master", config.masterVolume, {0.0, 1.0})
            .Read("effects", config.effectsVolume, {0.0, 1.0})
            .Read("music", config.musicVolume, {0.0, 1.0});
    }
    // At least one voice, and no more than the mixer can play.
    reader.Read("voices", config.voices, {1, Engine::AudioMixer::kMaxVoices}).Read("pitchVariation", config.pitchVariation, {0.0, 0.5});

    const Engine::JsonReader music = reader.RequiredObject("music");
    music.RejectUnknownFields({"fadeIn", "fadeOut", "loop"});
    music.Read("fadeIn", config.musicFadeIn, {0.0, 30.0}).Read("fadeOut", config.musicFadeOut, {0.0, 30.0}).Required("loop", config.music);

    const Engine::JsonReader effects = reader.RequiredObject("effects");
    std::vector<std::string_view> names;
    for (const auto& member : Infrastructure::EnumMembers<Infrastructure::SoundCue>()) names.push_back(member.name);
    // First direction: every name in the file must be a known cue. A misspelt one fails with the
    // full list of valid names, built above from the enum.
    for (const auto& [name, node] : effects.Members()) {
        if (!Infrastructure::ParseEnum<Infrastructure::SoundCue>(name)) {
            std::string expected = "expected one of the sound cues:";
            for (std::string_view known : names) expected += " " + std::string(known);
            node.Fail(expected);
        }
    }
    // Second direction: every cue must have an entry, so adding a cue to the enum also requires
    // one in the file. The cue's numeric value is its index in the effects, which must have room
    // for the largest.
    for (const auto& member : Infrastructure::EnumMembers<Infrastructure::SoundCue>()) {
        ReadEffect(effects.RequiredObject(member.name), config.effects[static_cast<std::size_t>(member.value)]);
    }
    return config;
}

} // namespace Zorvane::Scripts::Sound
