// --screenshot and --at-frame through the real executable, rendering offscreen: the picture is the
// frame asked for, no earlier and no later, and the run stops right after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <stb_image.h>

#include "tests/app/GameProcess.h"

namespace {

// A finger comes down in the middle of the lower screen on frame 20; the joystick's knob is drawn
// under it from that very frame.
constexpr int kTouchFrame = 20;
constexpr int kTouchX = 270;
constexpr int kTouchY = 200;
constexpr const char* kTouchScript = R"([{"frame": 20, "type": "down", "x": 270, "y": 200}])";

// The lowest of the red, green and blue values at screen position (x, y), origin at the bottom-left;
// -1 when the picture cannot be read.
int DarkestChannelAt(const std::filesystem::path& png, int x, int y) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    if (!pixels) return -1;
    int darkest = -1;
    if (x >= 0 && y >= 0 && x < width && y < height) {
        const stbi_uc* pixel = pixels + (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        darkest = std::min({pixel[0], pixel[1], pixel[2]});
    }
    stbi_image_free(pixels);
    return darkest;
}

struct PicturedRun {
    int status = -1;
    std::string output;
    std::string picture;    // the PNG's bytes
    int darkestAtTouch = -1;
    nlohmann::json report;
};

PicturedRun RunWithScreenshot(const std::string& options) {
    Testing::TempFolder folder;
    const auto script = folder.Write("touch.json", kTouchScript);
    const auto picture = folder.File("shot.png");
    const auto report = folder.File("report.json");
    const auto run = Testing::RunLeashbound(folder, "--seed 1 --script " + script.string() + " --screenshot " +
                                                        picture.string() + " --report " + report.string() + " " + options);
    return {run.status, run.output, Testing::TempFolder::Read(picture), DarkestChannelAt(picture, kTouchX, kTouchY),
            Testing::ReadReport(report)};
}

} // namespace

TEST(ScreenshotRun, SavesExactlyTheFrameAtFrameNamesAndStopsThere) {
    const auto atTouch = RunWithScreenshot("--at-frame " + std::to_string(kTouchFrame));
    ASSERT_EQ(atTouch.status, 0) << atTouch.output;
    EXPECT_NE(atTouch.output.find("Screenshot written"), std::string::npos) << atTouch.output;
    EXPECT_EQ(atTouch.report["frames"], kTouchFrame) << "the run stops after its picture";
    EXPECT_GT(atTouch.darkestAtTouch, 200) << "frame 20 shows the knob under the finger that came down on it";

    const auto before = RunWithScreenshot("--at-frame " + std::to_string(kTouchFrame - 1));
    ASSERT_EQ(before.status, 0) << before.output;
    EXPECT_GE(before.darkestAtTouch, 0);
    EXPECT_LT(before.darkestAtTouch, 200) << "frame 19 is drawn before the finger comes down";

    // A run that goes on pictures the same frame the same way, and ends where --frames says.
    const auto goingOn = RunWithScreenshot("--frames 30 --at-frame " + std::to_string(kTouchFrame));
    ASSERT_EQ(goingOn.status, 0) << goingOn.output;
    EXPECT_EQ(goingOn.report["frames"], 30);
    EXPECT_FALSE(goingOn.picture.empty());
    EXPECT_TRUE(goingOn.picture == atTouch.picture) << "the same frame gives the same picture";
}

TEST(ScreenshotRun, TheLastFrameOfTheRunCanBePictured) {
    const auto last = RunWithScreenshot("--frames 5 --at-frame 5");
    ASSERT_EQ(last.status, 0) << last.output;
    EXPECT_FALSE(last.picture.empty());
    EXPECT_EQ(last.report["frames"], 5);
}
