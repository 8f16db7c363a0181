#pragma once
// A fixture with an offscreen window and its GL context, for tests that draw and read back pixels.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Window.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/platform/OffscreenVideo.h"

namespace Engine::Testing {

class OffscreenContext : public ::testing::Test {
protected:
    void SetUp() override {
        UseOffscreenVideo();
        WindowSettings settings;
        settings.size = _size;
        settings.vsync = false;
        ASSERT_TRUE(_window.Open(settings));
        _pixels = _window.DrawableSize();
    }

    // Desktop drivers accept calls that an OpenGL ES or WebGL context rejects; any error the
    // test's drawing raised shows here.
    void TearDown() override {
        if (_window.IsOpen()) {
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
    }

    Image Capture() const { return Screenshot::Capture(_pixels); }

    // Portrait and not square, so a wrong aspect ratio shows; small, so reading back is quick.
    Vector2Int _size{180, 320};
    Window _window;
    Vector2Int _pixels{0, 0};
};

inline ::testing::AssertionResult NearColor(std::array<std::uint8_t, 4> actual, std::array<int, 3> expected,
                                            int tolerance) {
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(actual[channel] - expected[channel]) > tolerance) {
            return ::testing::AssertionFailure() << "pixel (" << int(actual[0]) << ", " << int(actual[1]) << ", "
                                                 << int(actual[2]) << ") is not near (" << expected[0] << ", "
                                                 << expected[1] << ", " << expected[2] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace Engine::Testing
