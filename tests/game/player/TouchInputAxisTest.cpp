/*
 * Checks what the static touch axis returns as its source is set, removed, destroyed or switched
 * off. The tests create a touch input in a world, give it a source and read the axis through the
 * class, not the instance. Whatever is missing on the way, the answer is a zero vector.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/player/input/TouchInput.h"
#include "game/shell/Level.h"

using Engine::Vector2;
using Infrastructure::FixedAxisSource;
using Infrastructure::IAxisSource;
using Infrastructure::TouchInput;

namespace {
// A joystick stands in for its source as a component.
class StickComponent : public Engine::Component, public IAxisSource {
public:
    Vector2 Direction() const override { return {0.0f, 1.0f}; }
};
} // namespace

TEST(TouchInputAxis, ReadsItsSourceAndNothingWithoutOne) {
    Engine::World world;
    // Read before an input exists, so the static call must cope without an instance.
    EXPECT_EQ(TouchInput::Axis(), Vector2(0.0f)) << "no touch input in the scene";
    auto& input = world.CreateObject("TouchInput").AddComponent<TouchInput>();
    EXPECT_EQ(TouchInput::Axis(), Vector2(0.0f)) << "no source";
    FixedAxisSource stick({0.3f, -0.4f});
    input.SetAxisSource(&stick);
    EXPECT_EQ(TouchInput::Axis(), Vector2(0.3f, -0.4f));
    input.SetAxisSource(nullptr);
    EXPECT_EQ(TouchInput::Axis(), Vector2(0.0f));
}

TEST(TouchInputAxis, ADestroyedSourceComponentReadsAsNoInput) {
    Engine::World world;
    auto& input = world.CreateObject("TouchInput").AddComponent<TouchInput>();
    Engine::SceneObject& joystick = world.CreateObject("Joystick");
    input.SetAxisSource(&joystick.AddComponent<StickComponent>());
    EXPECT_EQ(TouchInput::Axis(), Vector2(0.0f, 1.0f));
    world.Destroy(joystick);
    // The check comes after a step, which gives the world the chance to carry out the destruction.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(TouchInput::Axis(), Vector2(0.0f));
    EXPECT_EQ(input.AxisSource(), nullptr);
}

TEST(TouchInputAxis, LoadingALevelGivesControlBack) {
    Engine::World world;
    auto& input = world.CreateObject("TouchInput").AddComponent<TouchInput>();
    FixedAxisSource stick({0.0f, 1.0f});
    input.SetAxisSource(&stick);
    TouchInput::SetActive(false);   // a camera show took control and was destroyed before its end
    // Zero although the source is still set: the flag alone silences it.
    EXPECT_EQ(TouchInput::Axis(), Vector2(0.0f));
    world.CreateObject("Level").AddComponent<Infrastructure::Level>();
    // The level turns the input on within its first step, and the old source then answers again
    // without being set anew.
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(TouchInput::Active());
    EXPECT_EQ(TouchInput::Axis(), Vector2(0.0f, 1.0f));
}
