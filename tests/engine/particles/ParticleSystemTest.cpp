/*
 * Runs particle effects in a real World, one fixed step at a time, and compares counts, positions,
 * events and draw items with values worked out by hand. MakeEffect builds an effect whose settings
 * are complete before it wakes, and Steps then advances the whole world, so emission, ageing and
 * stopping happen in their normal order. Particles are emitted at the end of a step and age from
 * the next one, which is why many frame counts have one extra. Tests that need exact totals fix
 * the lifetime or choose a window in which nothing dies.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/math/Near.h"

using namespace Engine;
using namespace EngineTests;
using Engine::Testing::Near;

namespace {

constexpr float kStep = 1.0f / 64.0f;   // exact in binary, so lifetimes end on known frames

// Builds an effect the way a template does: settings are in place before it wakes and plays.
ParticleSystem& MakeEffect(World& world, const std::function<void(ParticleSettings&)>& configure) {
    ParticleSystem* effect = nullptr;
    // The callback stores the component's address in a local of this function, so it can be
    // returned once Construct is done. The reference is good as long as the world and the object
    // live.
    world.Construct([&](World& w) -> SceneObject& {
        SceneObject& object = w.CreateObject("Effect");
        effect = &object.AddComponent<ParticleSystem>();
        // A fixed seed makes lifetimes, directions and colours drawn from ranges repeat from run
        // to run.
        effect->SetRandomSeed(7);
        ParticleSettings& settings = effect->Settings();
        // Continuous emission is off unless configure, which runs next, turns it on, so a burst
        // test counts its bursts alone.
        settings.rateOverTime = 0.0f;
        configure(settings);
        return object;
    });
    return *effect;
}

void Steps(World& world, int frames, float step = kStep) {
    for (int i = 0; i < frames; ++i) world.Step(step);
}

ParticleBurst Burst(float time, int count, int cycles = 1, float interval = 0.0f) {
    return {time, count, cycles, interval};
}

} // namespace

TEST(ParticleSystem, PlaysOnAwakeOnlyWhenAsked) {
    for (const bool playOnAwake : {true, false}) {
        World world;
        ParticleSystem& effect = MakeEffect(world, [&](ParticleSettings& s) {
            s.playOnAwake = playOnAwake;
            s.rateOverTime = 10.0f;
        });
        // Read before the first step: playing on awake has already begun when construction ends.
        EXPECT_EQ(effect.IsPlaying(), playOnAwake);
        Steps(world, 64);   // one second at ten a second
        EXPECT_EQ(effect.GetParticleCount(), playOnAwake ? 10 : 0) << playOnAwake;
    }
}

TEST(ParticleSystem, BurstsEmitTheirCountAtTheirTimes) {
    struct Case {
        const char* what;
        ParticleBurst burst;
        bool loop;
        std::vector<int> countAfterFrames;   // after frames 1, 16, 32, 64, 128 (cycle of 1 s)
    };
    // Three cycles a quarter apart fire at 0, 0.25 and 0.5 s, giving 5, 10 and 15. The looping
    // burst fires at 0, 1 and 2 s, so frame 64 already shows 8. In the last row the repeats fall
    // at 0.5, 0.75, 1.0 and 1.25 s: the one exactly at the end of the cycle still counts, the
    // fourth is dropped, and 9 remain.
    const Case cases[] = {
        {"at the start", Burst(0.0f, 30), false, {30, 30, 30, 30, 30}},
        {"a quarter in", Burst(0.25f, 12), false, {0, 12, 12, 12, 12}},
        {"three, a quarter apart", Burst(0.0f, 5, 3, 0.25f), false, {5, 10, 15, 15, 15}},
        {"again every loop", Burst(0.0f, 4), true, {4, 4, 4, 8, 12}},
        {"repeats past the cycle are dropped", Burst(0.5f, 3, 4, 0.25f), false, {0, 0, 3, 9, 9}},
    };
    const int checkpoints[] = {1, 16, 32, 64, 128};
    for (const Case& c : cases) {
        World world;
        ParticleSystem& effect = MakeEffect(world, [&](ParticleSettings& s) {
            s.duration = 1.0f;
            s.loop = c.loop;
            // Far longer than the two seconds simulated, so the living count equals the total
            // emitted.
            s.startLifetime = ParticleRange::Constant(100.0f);
            s.bursts = {c.burst};
        });
        std::vector<int> counts;
        int frame = 0;
        for (const int checkpoint : checkpoints) {
            // Checkpoints are absolute frame numbers; stepping by the difference keeps one
            // continuous run.
            Steps(world, checkpoint - frame);
            frame = checkpoint;
            counts.push_back(effect.GetParticleCount());
        }
        EXPECT_EQ(counts, c.countAfterFrames) << c.what;
    }
}

TEST(ParticleSystem, ParticlesDieAfterTheirLifetime) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
        s.loop = false;
        s.bursts = {Burst(0.0f, 20)};
        s.startLifetime = {0.25f, 0.5f};
    });
    Steps(world, 1);   // emitted at the end of frame 1, so aged from frame 2
    ASSERT_EQ(effect.GetParticleCount(), 20);
    for (const Particle& particle : effect.GetParticles()) {
        EXPECT_GE(particle.startLifetime, 0.25f);
        EXPECT_LE(particle.startLifetime, 0.5f);
    }
    Steps(world, 15);
    EXPECT_EQ(effect.GetParticleCount(), 20) << "0.234 s old: nobody is a quarter second old yet";
    // 15 + 17 = 32 frames of ageing, exactly 0.5 s. A particle dies on reaching its lifetime, not
    // a frame later.
    Steps(world, 17);
    EXPECT_EQ(effect.GetParticleCount(), 0) << "half a second old: every lifetime is over";
}

TEST(ParticleSystem, StoppedSystemPlaysOutItsParticlesThenStopsOnce) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
        s.rateOverTime = 64.0f;   // one a frame
        // A quarter second is 16 frames, so after 32 frames old particles die as fast as new ones
        // appear.
        s.startLifetime = ParticleRange::Constant(0.25f);
    });
    int stops = 0;
    effect.OnStopped.Subscribe([&](ParticleSystem&) { ++stops; });
    Steps(world, 32);
    const int living = effect.GetParticleCount();
    ASSERT_GT(living, 0);

    // Stopping without clearing ends emission at once but leaves the living particles to finish,
    // and the system counts as playing until they have.
    effect.Stop();
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsPlaying()) << "its particles are still alive";
    Steps(world, 1);
    EXPECT_LT(effect.GetParticleCount(), living) << "no new particles";
    Steps(world, 14);   // the youngest, emitted just before the stop, is 15 frames old
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(stops, 0);
    // The sixteenth frame since the stop ends the youngest particle's 0.25 s.
    Steps(world, 1);
    EXPECT_EQ(effect.GetParticleCount(), 0);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsStopped());
    EXPECT_EQ(stops, 1) << "raised in the step its last particle died";
    // Further steps on an empty, stopped system must not raise the event again.
    Steps(world, 10);
    EXPECT_EQ(stops, 1);
}

TEST(ParticleSystem, OneShotEffectEndsAfterItsDurationAndCanReturnItself) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
        s.loop = false;
        s.duration = 0.5f;
        s.rateOverTime = 64.0f;
        s.startLifetime = ParticleRange::Constant(0.25f);
    });
    // A pool takes its effect back by deactivating it when it is done.
    effect.OnStopped.Subscribe([](ParticleSystem& done) { done.GetSceneObject().SetActive(false); });
    // 32 frames are the whole 0.5 s cycle. Particles from its last frames are still alive, so the
    // effect has stopped emitting but is not done.
    Steps(world, 32);
    EXPECT_FALSE(effect.IsEmitting()) << "the half-second cycle is over";
    EXPECT_TRUE(effect.IsPlaying());
    const int emitted = effect.GetParticleCount();
    // The last particle can appear in frame 32 and lives 16 frames, so 17 more steps cover its
    // death with one to spare.
    Steps(world, 17);
    EXPECT_FALSE(effect.IsPlaying());
    // The subscriber switched the object off from inside the event, while the world was stepping.
    EXPECT_FALSE(effect.GetSceneObject().IsActiveSelf());
    EXPECT_GT(emitted, 0);

    effect.GetSceneObject().SetActive(true);   // the pool hands it out again
    EXPECT_TRUE(effect.IsEmitting()) << "played again on enable";
    // Eight frames at one a frame, all younger than 0.25 s: exactly 8 shows that the effect
    // restarted empty and at the beginning of its cycle.
    Steps(world, 8);
    EXPECT_EQ(effect.GetParticleCount(), 8);
}

TEST(ParticleSystem, BufferNeverExceedsMaxParticles) {
    struct Case {
        const char* what;
        int maxParticles;
        float rate;
        int burst;
        int expected;
    };
    // The rate row emits 6400 / 64 = 100 a frame into 50 places. In the mixed row neither source
    // fills the buffer in one frame, but 25 from the burst and 10 from the rate pass 30 together.
    // A maximum of zero is valid and keeps the buffer empty.
    const Case cases[] = {
        {"rate", 50, 6400.0f, 0, 50},
        {"burst", 20, 0.0f, 100, 20},
        {"both", 30, 640.0f, 25, 30},
        {"none", 0, 640.0f, 25, 0},
    };
    for (const Case& c : cases) {
        World world;
        ParticleSystem& effect = MakeEffect(world, [&](ParticleSettings& s) {
            s.maxParticles = c.maxParticles;
            s.rateOverTime = c.rate;
            s.bursts = {Burst(0.0f, c.burst)};
        });
        // The peak is taken after each step, so it includes what the previous round's Emit added
        // by hand. Comparing for equality shows that the limit was reached as well as kept.
        int most = 0;
        for (int i = 0; i < 64; ++i) {
            world.Step(kStep);
            most = std::max(most, effect.GetParticleCount());
            effect.Emit(5);
        }
        EXPECT_EQ(most, c.expected) << c.what;
        EXPECT_EQ(effect.GetCapacity(), c.maxParticles) << c.what;
    }
}

TEST(ParticleSystem, LoweringMaxParticlesDropsTheExcess) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) { s.bursts = {Burst(0.0f, 40)}; });
    Steps(world, 1);
    ASSERT_EQ(effect.GetParticleCount(), 40);
    // Settings can change while particles are alive; the next step shrinks the buffer and drops 30
    // of the 40.
    effect.Settings().maxParticles = 10;
    Steps(world, 1);
    EXPECT_EQ(effect.GetParticleCount(), 10);
    EXPECT_EQ(effect.GetCapacity(), 10);
}

TEST(ParticleSystem, SteadyEmissionAllocatesNothing) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
        s.maxParticles = 200;
        s.rateOverTime = 300.0f;
        s.duration = 0.5f;
        s.bursts = {Burst(0.1f, 20, 2, 0.1f)};
        s.startLifetime = {0.1f, 0.3f};   // all gone between a stop and the next play
        s.gravityModifier = 1.0f;
        s.simulationSpace = ParticleSimulationSpace::World;
    });
    int stops = 0;
    effect.OnStopped.Subscribe([&](ParticleSystem&) { ++stops; });
    // Subscribing and a second of warm-up come before the counter starts, so set-up costs and
    // first growth are not charged to steady running.
    Steps(world, 64);

    ScopedAllocationCount allocations;
    // Four rounds of 128 frames, each with a play at 0 and a stop at 100. The 28 frames up to the
    // next play last about 0.44 s, longer than the 0.3 s maximum lifetime, so the system really
    // empties and stops in between.
    for (int i = 0; i < 512; ++i) {
        effect.GetTransform().Translate({0.01f, 0.0f, 0.0f});
        if (i % 128 == 100) effect.Stop();
        if (i % 128 == 0) effect.Play();
        world.Step(kStep);
    }
    EXPECT_EQ(allocations.Count(), 0);
    // Guards the zero above: without a completed stop, the restart path would not have been
    // measured.
    EXPECT_GT(stops, 0) << "the loop went through stopping and playing again";
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereEmittedLocalOnesFollowTheObject) {
    for (const auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        World world;
        ParticleSystem& effect = MakeEffect(world, [&](ParticleSettings& s) {
            s.simulationSpace = space;
            // A point shape and zero speed place the particle at the object's origin and give it
            // no motion of its own, so moving the object is what tells the two spaces apart.
            s.shape = ParticleShape::Point;
            s.startSpeed = ParticleRange::Constant(0.0f);
            s.bursts = {Burst(0.0f, 1)};
        });
        // Set before the first step, so the burst is emitted at x = 1; the later move to x = 5
        // finds the particle already alive.
        effect.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        Steps(world, 1);
        ASSERT_EQ(effect.GetParticleCount(), 1);
        effect.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        Steps(world, 1);
        const Vector3 expected = space == ParticleSimulationSpace::World ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(5.0f, 0.0f, 0.0f);
        // WorldPosition brings both spaces into world coordinates, so one comparison serves both.
        EXPECT_TRUE(Near(effect.WorldPosition(effect.GetParticles()[0]), expected));
    }
}

TEST(ParticleSystem, EmitsAlongTheObjectsUpAxisAtTheStartSpeed) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
        s.simulationSpace = ParticleSimulationSpace::World;
        s.shape = ParticleShape::Point;
        s.startSpeed = ParticleRange::Constant(2.0f);
        s.bursts = {Burst(0.0f, 1)};
    });
    effect.GetTransform().SetRotation(Euler(0.0f, 0.0f, -90.0f));   // rolled: up now points right
    Steps(world, 1);
    // Rolling by -90 degrees about Z turns up, (0, 1, 0), into (1, 0, 0); times the speed of 2
    // that is (2, 0, 0).
    EXPECT_TRUE(Near(effect.GetParticles()[0].velocity, {2.0f, 0.0f, 0.0f}));
}

TEST(ParticleSystem, ConeSpraysWithinItsAngle) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
        s.shapeAngle = 30.0f;
        s.shapeRadius = 0.5f;
        s.bursts = {Burst(0.0f, 200)};
    });
    Steps(world, 1);
    ASSERT_EQ(effect.GetParticleCount(), 200);
    float widest = 0.0f;
    for (const Particle& particle : effect.GetParticles()) {
        widest = std::max(widest, Angle(particle.velocity, Vectors::Up));
        // Emitted at the end of this very step, the particles have not moved yet, so their
        // distance from the vertical axis is still the one they were given at birth.
        EXPECT_LE(Magnitude(Vector3(particle.position.x, 0.0f, particle.position.z)), 0.5f + 1e-4f);
    }
    EXPECT_LE(widest, 30.0f + 1e-3f);
    // A straight jet would pass the upper limit too; with 200 particles at least one must lean
    // well outwards.
    EXPECT_GT(widest, 20.0f) << "the spray uses its angle";
}

TEST(ParticleSystem, GravityModifierPullsParticlesDown) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
        s.shape = ParticleShape::Point;
        s.startSpeed = ParticleRange::Constant(0.0f);
        s.gravityModifier = 2.0f;
        s.bursts = {Burst(0.0f, 1)};
    });
    // One frame to emit, then 32 frames of falling, which is 0.5 s: -9.81 * 2 * 0.5 = -9.81 m/s.
    Steps(world, 1 + 32);
    EXPECT_NEAR(effect.GetParticles()[0].velocity.y, -9.81f * 2.0f * 0.5f, 1e-4f);
    EXPECT_LT(effect.GetParticles()[0].position.y, 0.0f);
}

TEST(ParticleSystem, PauseFreezesAndPlayResumes) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
        s.rateOverTime = 64.0f;
        s.startLifetime = ParticleRange::Constant(1.0f);
    });
    Steps(world, 8);
    effect.Pause();
    const int count = effect.GetParticleCount();
    const Vector3 position = effect.GetParticles()[0].position;
    const float time = effect.GetTime();
    // 100 frames are about 1.56 s, longer than the 1 s lifetime, so particles that aged during the
    // pause would be gone.
    Steps(world, 100);
    EXPECT_TRUE(effect.IsPaused());
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.GetParticleCount(), count);
    EXPECT_EQ(effect.GetParticles()[0].position, position);
    EXPECT_FLOAT_EQ(effect.GetTime(), time);

    effect.Play();
    Steps(world, 1);
    // Nine frames in, nobody has reached the 64-frame lifetime, so one frame's emission is the
    // whole change.
    EXPECT_EQ(effect.GetParticleCount(), count + 1);
    EXPECT_FLOAT_EQ(effect.GetTime(), time + kStep) << "resumed, not restarted";
}

TEST(ParticleSystem, FollowsGameTimeUnlessUnscaled) {
    for (const bool unscaled : {false, true}) {
        World world;
        ParticleSystem& effect = MakeEffect(world, [&](ParticleSettings& s) {
            s.rateOverTime = 64.0f;
            s.useUnscaledTime = unscaled;
        });
        // Game time stands still from here while Step still receives real frame time; 16 frames at
        // one a frame appear only in the unscaled case.
        world.GetTime().timeScale = 0.0f;
        Steps(world, 16);
        EXPECT_EQ(effect.GetParticleCount(), unscaled ? 16 : 0) << unscaled;
    }
}

TEST(ParticleSystem, DeactivatingStopsAndClears) {
    struct Case {
        const char* what;
        // The lambdas in the table capture nothing, so they convert to plain function pointers.
        void (*off)(ParticleSystem&);
    };
    const Case cases[] = {
        {"object deactivated", [](ParticleSystem& e) { e.GetSceneObject().SetActive(false); }},
        {"component disabled", [](ParticleSystem& e) { e.SetEnabled(false); }},
        {"stopped with clear", [](ParticleSystem& e) { e.Stop(true); }},
    };
    for (const Case& c : cases) {
        World world;
        ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) { s.rateOverTime = 64.0f; });
        int stops = 0;
        effect.OnStopped.Subscribe([&](ParticleSystem&) { ++stops; });
        Steps(world, 8);
        c.off(effect);
        // Checked before another step: all three ways must stop and empty the system immediately.
        // The steps after that show that emission does not come back.
        EXPECT_FALSE(effect.IsPlaying()) << c.what;
        EXPECT_EQ(effect.GetParticleCount(), 0) << c.what;
        Steps(world, 8);
        EXPECT_EQ(effect.GetParticleCount(), 0) << c.what;
        // Leaves open whether these ways raise the event, but not more than once.
        EXPECT_LE(stops, 1) << c.what;
    }
}

TEST(ParticleSystem, SameSeedGivesTheSameParticles) {
    // Each run builds its own world and gets the same seed from MakeEffect, so nothing carries
    // over between the two.
    auto run = [] {
        World world;
        ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
            s.shape = ParticleShape::Sphere;
            s.startSize = {0.5f, 1.5f};
            s.startColor = {Color::Red, Color::Yellow};
            s.bursts = {Burst(0.0f, 16)};
        });
        Steps(world, 4);
        std::vector<float> values;
        for (const Particle& particle : effect.GetParticles()) {
            // Red and yellow differ in green, so that channel shows the random colour choice.
            values.insert(values.end(), {particle.position.x, particle.position.y, particle.size, particle.color.g});
        }
        return values;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(first, run());
    // Two empty lists would also compare equal.
    ASSERT_FALSE(first.empty());
}

TEST(ParticleSystemManager, StepsSystemsMadeAndDestroyedDuringAStep) {
    World world;
    ParticleSystem& first = MakeEffect(world, [](ParticleSettings& s) {
        s.loop = false;
        // Cycle and lifetime both last one frame: the particle is emitted in the first step and
        // dies in the second, which raises OnStopped while systems are being stepped.
        s.duration = kStep;
        s.bursts = {Burst(0.0f, 1)};
        s.startLifetime = ParticleRange::Constant(kStep);
    });
    ParticleSystem* spawned = nullptr;
    // The handler adds a system and destroys the one that raised the event, so the manager must
    // cope with its set changing mid-step. After this, first refers to a destroyed component and
    // must not be used.
    first.OnStopped.Subscribe([&](ParticleSystem& done) {
        spawned = &MakeEffect(world, [](ParticleSettings& s) { s.rateOverTime = 64.0f; });
        world.DestroyImmediate(done.GetSceneObject());
    });
    // Four steps leave the spawned effect time to emit after its creation in the second.
    Steps(world, 4);
    ASSERT_NE(spawned, nullptr);
    EXPECT_GT(spawned->GetParticleCount(), 0);
    // The destroyed system has left the manager and the spawned one has joined it.
    EXPECT_EQ(world.System<ParticleSystemManager>().SystemCount(), 1);
}

TEST(ParticleSystem, LiveParticlesAreDrawnAsSpheresThatFadeAtTheEndOfTheirLife) {
    World world;
    ParticleSystem& effect = MakeEffect(world, [](ParticleSettings& s) {
        s.playOnAwake = true;
        s.bursts = {Burst(0.0f, 3)};
        s.startLifetime = {1.0f, 1.0f};
    });
    Steps(world, 2);
    std::vector<DrawItem> items;
    world.System<RenderSystem>().GatherDrawItems(items);
    // One draw item per living particle, and nothing else in this world is drawn.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].mesh, world.System<RenderSystem>().Primitive(PrimitiveShape::Sphere));
    const float fresh = items[0].color.a;
    Steps(world, 56);   // about 0.9 s: in the fading last part of a 1 s life
    // The same vector is passed again and must hold 3 items, not 6: gathering replaces the old
    // contents.
    world.System<RenderSystem>().GatherDrawItems(items);
    ASSERT_EQ(items.size(), 3u);
    // Alpha is compared with the same effect's early value, so the test does not depend on the
    // start colour's own alpha.
    EXPECT_LT(items[0].color.a, fresh * 0.5f);
    effect.GetSceneObject().SetActive(false);
    world.System<RenderSystem>().GatherDrawItems(items);
    EXPECT_TRUE(items.empty());
}
