/*
 * Checks Health by recording its change, full and empty events as strings in one list, so one
 * comparison covers which events came, with what values and in what order. The scene subscribes
 * before it calls Init, which lets a test notice an event raised by Init itself, and steps the
 * world where regeneration needs time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/player/characters/Health.h"

using Gameplay::Characters::Health;

namespace {

struct HealthScene {
    // Declared before world, so it is destroyed after it and outlives the Health whose subscribers
    // push into it.
    std::vector<std::string> events;
    Engine::World world;
    Health& health = world.CreateObject("Character").AddComponent<Health>();

    HealthScene(float max, float regeneration = 0.0f, float delay = 0.0f) {
        health.OnChange.Subscribe([this](float current, float maximum) {
            events.push_back("change " + std::to_string(static_cast<int>(current)) + "/" + std::to_string(static_cast<int>(maximum)));
        });
        health.OnFull.Subscribe([this] { events.push_back("full"); });
        health.OnEmpty.Subscribe([this] { events.push_back("empty"); });
        health.Init(max, regeneration, delay);
    }
    // Steps whole frames of 0.1 s up to `seconds` of game time.
    void RunUntil(double seconds) {
        while (world.GetTime().time < seconds - 1e-6) world.Step(0.1f);
    }
};

} // namespace

TEST(Health, ChangesClampAndRaiseInOrder) {
    HealthScene scene(100);
    scene.health.Decrease(250);
    scene.health.Decrease(10);
    scene.health.Increase(500);
    scene.health.Increase(1);
    // 100 - 250 clamps to 0, and the later hit of 10 changes nothing yet still raises its change
    // and empty pair. Healing at 100 does the same with full.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change 0/100", "empty", "change 0/100", "empty", "change 100/100",
                                                      "full", "change 100/100", "full"}));
    EXPECT_TRUE(scene.health.IsFull());
}

TEST(Health, InvulnerableIgnoresDamageEntirely) {
    HealthScene scene(50);
    scene.health.SetInvulnerability(true);
    scene.health.Decrease(20);
    EXPECT_TRUE(scene.events.empty());
    EXPECT_FLOAT_EQ(scene.health.CurrentHealth(), 50.0f);
}

TEST(Health, EveryHitRestartsRegeneration) {
    HealthScene scene(100, 5, 2);
    scene.health.Decrease(20);          // t = 0
    scene.RunUntil(1.5);
    scene.health.Decrease(20);          // t = 1.5: the wait starts again
    // The second hit moves the first gain from t = 2 to 1.5 + 2 = 3.5, so at 3.4 the value is
    // still 100 - 20 - 20 = 60.
    scene.RunUntil(3.4);
    EXPECT_FLOAT_EQ(scene.health.CurrentHealth(), 60.0f);
    scene.RunUntil(3.6);
    EXPECT_FLOAT_EQ(scene.health.CurrentHealth(), 65.0f) << "first regeneration at t = 3.5";
    scene.RunUntil(20.0);
    EXPECT_FLOAT_EQ(scene.health.CurrentHealth(), 100.0f);
    EXPECT_FALSE(scene.health.IsRegenerating()) << "a full health stops regenerating";
}

TEST(Health, InitReturnsToFullWithoutAChangeEvent) {
    HealthScene scene(10);
    scene.health.Decrease(4);
    scene.events.clear();
    scene.health.Init(30, 0, 0);
    EXPECT_TRUE(scene.events.empty());
    EXPECT_FLOAT_EQ(scene.health.Percent(), 1.0f);
    EXPECT_FALSE(scene.health.IsEmpty());
}
