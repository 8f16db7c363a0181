#pragma once
// Helpers shared by the tween tests: stepping a world with a fixed frame and tolerant comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace TweenTests {

inline constexpr float kFrame = 0.1f;

inline void StepFrames(Engine::World& world, int frames, float frame = kFrame) {
    for (int i = 0; i < frames; ++i) world.Step(frame);
}

inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << '(' << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
         << expected.y << ", " << expected.z << ')';
    return ::testing::AssertionFailure() << text.str();
}

// A float the tests tween through a getter and setter, counting the writes.
struct Value {
    float current = 0.0f;
    int writes = 0;

    Engine::Tween To(float end, float duration) {
        return Engine::Tweens::To([this] { return current; },
                                  [this](float value) {
                                      current = value;
                                      ++writes;
                                  },
                                  end, duration);
    }
};

} // namespace TweenTests
