/*
 * Checks the shipped sound data by rendering it, and the sound service by playing cues through the
 * same static entry points the game uses. The first tests need no world: they load the config,
 * render clips and measure length and peak. SoundScene adds a world, a listener and the
 * SoundManager, and its tests read the mixer to see which voices and music are running. A changed
 * setting takes effect on a running service through GameSounds::SettingsChanged, so the tests call
 * it after the setters.
 */
#include "game/services/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/EffectSynth.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/storage/AuthoredData.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/saving/Settings.h"
#include "tests/support/TestStore.h"

namespace {

using Infrastructure::GameSounds;
using Infrastructure::Settings;
using Infrastructure::SoundCue;
using Zorvane::Scripts::Sound::SoundConfig;
using Zorvane::Scripts::Sound::SoundManager;

// Loading goes through the shared assets root, so the root is moved to the source tree for the
// load alone and then put back; the returned config no longer depends on it.
std::shared_ptr<const SoundConfig> ShippedSounds() {
    const std::filesystem::path previous = Engine::AuthoredData::Root();
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    auto config = std::make_shared<const SoundConfig>(SoundConfig::Load());
    Engine::AuthoredData::SetRoot(previous);
    return config;
}

float PeakOfLast(const Engine::AudioClip& clip, double seconds) {
    // The count is capped at the clip's size, or the start index below would wrap round for a clip
    // shorter than the span. At 44100 samples a second, 0.001 s comes to 44 samples.
    const auto count = std::min(clip.samples.size(), static_cast<size_t>(seconds * clip.sampleRate));
    float peak = 0.0f;
    for (size_t index = clip.samples.size() - count; index < clip.samples.size(); ++index) {
        peak = std::max(peak, std::fabs(clip.samples[index]));
    }
    return peak;
}

TEST(ShippedSounds, EveryEffectRendersItsLengthAudiblyAndEndsInSilence) {
    const auto config = ShippedSounds();
    // Walks the members of the enum, so a newly added cue is tested without touching this list.
    for (const auto& member : Infrastructure::EnumMembers<SoundCue>()) {
        const Engine::SoundRecipe& recipe = config->Effect(member.value).sound;
        const Engine::AudioClip clip = Engine::EffectSynth::Render(recipe, Engine::AudioSystem::kSampleRate);
        const std::string name(member.name);
        // A rendered clip holds whole samples, so its length may differ from the recipe's by up to
        // one sample.
        EXPECT_NEAR(clip.Duration(), recipe.Length(), 1.0 / clip.sampleRate) << name;
        EXPECT_GE(clip.Duration(), 0.03) << name << " is long enough to be heard";
        EXPECT_LE(clip.Duration(), 2.0) << name << " is an effect, not a tune";
        EXPECT_GT(clip.Peak(), 0.1f) << name;
        EXPECT_LE(clip.Peak(), 1.0f) << name;
        EXPECT_LT(PeakOfLast(clip, 0.001), 0.01f) << name << " ends without a click";
    }
}

TEST(ShippedSounds, TheMusicLoopIsCalmAndNeverClips) {
    const auto config = ShippedSounds();
    const Engine::AudioClip music = config->music.Render(Engine::AudioSystem::kSampleRate);
    EXPECT_NEAR(music.Duration(), config->music.Length(), 1e-3);
    EXPECT_GE(music.Duration(), 8.0) << "long enough not to tire the ear";
    EXPECT_GT(music.Peak(), 0.1f);
    EXPECT_LT(music.Peak(), 0.95f);
    EXPECT_LT(config->music.tempo, 100.0f) << "calm";
}

// Takes what is mixed and keeps nothing, so the world has a listener.
struct Listener final : Engine::IAudioOutput {
    void Write(std::span<const std::int16_t>) override {}
};

// A world with the sound service of the shipped sounds, registered as the game's player, and a listener.
class SoundScene : public ::testing::Test {
protected:
    // The world holds on to the listener it was given, so it is taken out before either member is
    // destroyed. This also runs after the test that never added the listener.
    void TearDown() override { _world.System<Engine::AudioSystem>().RemoveOutput(_listener); }
    // Called by the tests themselves and not from SetUp, so that a test can change the settings
    // before the service starts.
    void Build() {
        // The listener comes first: the music is not made when nobody listens at the time the
        // service starts.
        _world.System<Engine::AudioSystem>().AddOutput(_listener);
        auto config = ShippedSounds();
        _world.Construct([&](Engine::World& world) -> Engine::SceneObject& {
            Engine::SceneObject& object = world.CreateObject("Sound");
            _manager = &object.AddComponent<SoundManager>();
            // Setup runs inside the construction callback, so the manager has its config before
            // the object is handed back to the world.
            _manager->Setup(config);
            return object;
        });
    }
    Engine::AudioMixer& Mixer() { return _world.System<Engine::AudioSystem>().Mixer(); }

    ::Testing::TestStore _store;
    Listener _listener;
    Engine::World _world;
    SoundManager* _manager = nullptr;
};

TEST_F(SoundScene, PlaysCuesWithAPitchFromTheEffectsStreamOnly) {
    Build();
    ASSERT_EQ(GameSounds::Player(), _manager);
    Engine::Random::InitState(5);
    // Both streams are noted after seeding and before the first cue. Playing may then move the
    // effects stream but must leave the simulation's where it was, or sound would change the
    // course of a seeded game.
    const auto simulation = Engine::Random::GetState();
    const auto effects = Engine::Random::Effects().GetState();
    GameSounds::Play(SoundCue::CageBurst);
    GameSounds::Play(SoundCue::CoinIn);
    // Two different cues take a voice each; the repeat interval holds back the same cue, not
    // another one.
    EXPECT_EQ(Mixer().ActiveVoices(), 2);
    EXPECT_EQ(Engine::Random::GetState(), simulation) << "a sound never moves the simulation's stream";
    EXPECT_NE(Engine::Random::Effects().GetState(), effects);
}

TEST_F(SoundScene, ARepeatSoonerThanItsIntervalRingsOnce) {
    Build();
    for (int coin = 0; coin < 20; ++coin) GameSounds::Play(SoundCue::CoinIn);
    // All 20 plays fall in the same instant, so the first takes a voice and the other 19 are
    // dropped. After 0.1 s the interval is over, and the new voice is counted beside the first,
    // which is still active.
    EXPECT_EQ(Mixer().ActiveVoices(), 1);
    _world.Step(0.1f);
    GameSounds::Play(SoundCue::CoinIn);
    EXPECT_EQ(Mixer().ActiveVoices(), 2);
}

TEST_F(SoundScene, MusicPlaysWhileItIsOnAndFadesOutWhenSwitchedOff) {
    Build();
    _world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Mixer().IsMusicPlaying());
    Settings::SetMusicEnabled(false);
    GameSounds::SettingsChanged();
    EXPECT_TRUE(Mixer().IsMusicPlaying()) << "fading out";
    // Sixty frames are one second, by which time the fade has to be over.
    for (int frame = 0; frame < 60; ++frame) _world.Step(1.0f / 60.0f);
    EXPECT_FALSE(Mixer().IsMusicPlaying());
    EXPECT_EQ(Settings::SoundEffectsEnabled(), true) << "the effects stay as they were";
}

TEST_F(SoundScene, WhatIsSwitchedOffAtStartIsNeitherMadeNorPlayed) {
    Settings::SetSoundEffectsEnabled(false);
    Settings::SetMusicEnabled(false);
    Build();
    EXPECT_FALSE(Mixer().IsMusicPlaying());
    // No clip at all is expected, which is stricter than silence: switched-off music must not cost
    // the work of rendering it.
    EXPECT_EQ(Mixer().MusicClip(), nullptr);
    GameSounds::Play(SoundCue::GateOpen);
    EXPECT_EQ(Mixer().ActiveVoices(), 0);
    EXPECT_TRUE(Mixer().IsSilent());
    Settings::SetSoundEffectsEnabled(true);
    // The stored setting alone is not enough for a service that is already running; this call
    // makes it read the new value before the next cue.
    GameSounds::SettingsChanged();
    GameSounds::Play(SoundCue::GateOpen);
    EXPECT_EQ(Mixer().ActiveVoices(), 1);
}

TEST_F(SoundScene, WithNobodyListeningTheMusicIsNotMade) {
    _world.System<Engine::AudioSystem>().RemoveOutput(_listener);
    // The service is set up by hand here, since Build would add the listener this test has to do
    // without.
    auto config = ShippedSounds();
    _world.Construct([&](Engine::World& world) -> Engine::SceneObject& {
        Engine::SceneObject& object = world.CreateObject("Sound");
        object.AddComponent<SoundManager>().Setup(config);
        return object;
    });
    EXPECT_EQ(Mixer().MusicClip(), nullptr);
    GameSounds::Play(SoundCue::PetBite);
    EXPECT_EQ(Mixer().ActiveVoices(), 1) << "effects still take their voices, so limits hold the same";
}

TEST_F(SoundScene, TheServiceLeavesWithItsObject) {
    Build();
    _world.DestroyImmediate(_manager->GetSceneObject());
    // The destroyed manager must also withdraw as the registered player, or the Play below would
    // reach a dead object.
    EXPECT_EQ(GameSounds::Player(), nullptr);
    EXPECT_FALSE(Mixer().IsMusicPlaying());
    GameSounds::Play(SoundCue::ButtonPress);   // nobody plays it, nothing fails
    EXPECT_EQ(Mixer().ActiveVoices(), 0);
}

} // namespace
