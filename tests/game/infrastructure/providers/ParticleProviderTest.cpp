/*
 * Checks the path from an effect type to a playing particle object: the catalogue handed to
 * Provide maps the type to a template name, and Play takes an object from that template's pool at
 * the given position. The effects return by themselves after their delay, so the tests step time
 * and then look at the pool's queue. One test runs through the shipped effects, while the last two
 * cover a type without an entry and a template that fails to build. Templates have to be
 * registered and a catalogue provided before the first Play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/PooledParticle.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"
#include "game/infrastructure/providers/ParticleProvider.h"
#include "tests/game/infrastructure/providers/ProviderScene.h"

namespace {

using Common::ObjectPool::Pool;
using Common::ObjectPool::PooledParticle;
using Engine::ParticleSystem;
using Engine::ScopedLogCapture;
using Engine::Vector3;
using Gameplay::Providers::ParticleEffectTemplate;
using Gameplay::Providers::ParticleProvider;
using Gameplay::Providers::PrefabData;
using Infrastructure::Enums::ParticleType;

class ParticleProviderTest : public Testing::ProviderScene {
protected:
    void SetUp() override {
        ProviderScene::SetUp();
        // Registers the effect templates under the names that TemplateName gives, which Parked
        // uses to find the matching queue.
        ParticleEffectTemplate::RegisterTemplates();
    }

    static size_t Parked(ParticleType type) {
        return Pool::GetQueue(Pool::IdOf(ParticleEffectTemplate::TemplateName(type))).Count();
    }
    // Both conditions are needed: an object that is active may have stopped playing, and one that
    // plays must also be switched on to be seen.
    static bool Playing(const PooledParticle& effect) {
        return effect.GetSceneObject().IsActiveSelf() && effect.GetComponent<ParticleSystem>()->IsPlaying();
    }
};

TEST_F(ParticleProviderTest, TheSameTypeTwiceTakesTwoObjectsAndTheFirstReleasedIsReusedFirst) {
    Provide(PrefabData::Load());
    PooledParticle* first = ParticleProvider::Play(ParticleType::Hit, Vector3(1.0f, 0.0f, 0.0f));
    // The gap makes the first effect's release fall due before the second's. The order in the
    // queue, and with it the order of reuse checked below, is then certain.
    StepSeconds(0.1f);
    PooledParticle* second = ParticleProvider::Play(ParticleType::Hit, Vector3(2.0f, 0.0f, 0.0f));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTransform().GetPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(first->GetTransform().GetParent(), Pool::GetContainer(Pool::IdOf("ParticleHit")))
        << "no parent: it lives under its pool container";
    EXPECT_TRUE(Playing(*first));
    EXPECT_TRUE(Playing(*second));

    // Has to outlast the delay of both effects; the second one started 0.1 s later.
    StepSeconds(2.0f);
    EXPECT_EQ(Parked(ParticleType::Hit), 2u) << "both returned by their timed release";
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());

    EXPECT_EQ(ParticleProvider::Play(ParticleType::Hit, Vector3(0.0f, 0.0f, 5.0f)), first);
    EXPECT_EQ(first->GetTransform().GetPosition(), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_TRUE(Playing(*first)) << "plays again when taken again";
    EXPECT_EQ(ParticleProvider::Play(ParticleType::Hit, Vector3(0.0f)), second);
    EXPECT_EQ(Pool::UsedCount(), 2);
}

// One-shots return once they are over; looping effects smoke until their release cuts them.
TEST_F(ParticleProviderTest, EveryShippedEffectPlaysVisiblyAndReturnsToThePoolByItself) {
    Provide(PrefabData::Load());
    // This set has to agree with the loop setting of the shipped effects: a new looping effect
    // fails the check below until it is added here.
    const std::set<ParticleType> kLooping = {ParticleType::SmokeWhite, ParticleType::SmokeDark, ParticleType::Trail};
    for (const auto& member : Infrastructure::EnumMembers<ParticleType>()) {
        if (member.value == ParticleType::None) continue;
        PooledParticle* effect = ParticleProvider::Play(member.value, Vector3(0.0f));
        ASSERT_NE(effect, nullptr) << member.name;
        const ParticleSystem& particle = *effect->GetComponent<ParticleSystem>();
        EXPECT_EQ(particle.Settings().loop, kLooping.contains(member.value)) << member.name;
        // Starts at -1 so that an effect whose release was never announced is not mistaken for one
        // that ended with 0 particles.
        int aliveAtRelease = -1;
        const auto token = effect->OnRelease.Subscribe([&] { aliveAtRelease = particle.GetParticleCount(); });

        StepSeconds(0.1f);
        EXPECT_GT(particle.GetParticleCount(), 0) << member.name << " shows nothing";
        // Together with the first step this gives 6.1 s, so an effect with a longer delay would be
        // reported as never coming back.
        StepSeconds(6.0f);
        EXPECT_EQ(Parked(member.value), 1u) << member.name << " never came back";
        // Looping effects are left out, since they emit until the release cuts them off and may
        // well have live particles then.
        if (!particle.Settings().loop) {
            EXPECT_EQ(aliveAtRelease, 0) << member.name << " vanished with particles still in the air";
        }
        // The object stays in the pool after this turn of the loop, while its handler refers to
        // locals that end with it.
        effect->OnRelease.Unsubscribe(token);
    }
}

TEST_F(ParticleProviderTest, ATypeTheCatalogueLacksPlaysNothingAndIsReportedOnce) {
    Provide(PrefabData::Load());
    ScopedLogCapture logs;
    // Asked for twice on purpose: both calls return null, but the log must hold the message once,
    // so a missing entry does not fill the log at every strike.
    EXPECT_EQ(ParticleProvider::Play(ParticleType::None, Vector3(0.0f)), nullptr);
    EXPECT_EQ(ParticleProvider::Play(ParticleType::None, Vector3(0.0f)), nullptr);
    EXPECT_EQ(logs.Count("[PrefabProvider] Check Particle Prefab Data None"), 1);
    EXPECT_EQ(Pool::UsedCount(), 0);
}

TEST_F(ParticleProviderTest, AnEffectWhoseTuningIsWrongGivesNothingAndStopsTheGame) {
    // Throws while the object is being built, so the error comes up in the middle of the pool's
    // Get rather than when the catalogue is read.
    Engine::Templates::Register("BrokenEffect", [](Engine::World&) -> Engine::SceneObject& {
        throw Engine::AuthoringError("config/particles/Broken.json: /duration: expected a number above 0");
    });
    Provide(R"({"particlePrefabs": {"Hit": "BrokenEffect"}})");
    PooledParticle* effect = nullptr;
    // The exception must not reach the caller, who just gets null. The message is kept in the
    // world instead, together with the request to quit.
    EXPECT_NO_THROW(effect = ParticleProvider::Play(ParticleType::Hit, Vector3(0.0f)));
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(world.AuthoringFault(), "config/particles/Broken.json: /duration: expected a number above 0");
    EXPECT_TRUE(world.QuitRequested()) << "the game does not play on without its effect";
    Engine::Templates::Unregister("BrokenEffect");
}

} // namespace
