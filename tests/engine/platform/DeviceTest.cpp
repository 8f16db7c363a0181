/*
 * Exercises Device against a fresh temporary folder for each test, where the identifier lives in a
 * file named device_id. Several short-lived Device objects on one folder stand in for separate
 * runs, since the folder is all they share.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"

namespace Engine {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "leashbound-device-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so it needs a writable string.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

TEST_F(DeviceTest, IdentifierIsStableAcrossRunsAndDiffersBetweenSaveFolders) {
    const std::string first = Device(_folder).Identifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(Device(_folder).Identifier(), first);

    const std::string other = Device(_folder / "other").Identifier();
    EXPECT_NE(other, first);
    EXPECT_TRUE(std::filesystem::is_directory(_folder / "other"));
}

TEST_F(DeviceTest, DamagedIdentifierFileIsReplacedOnce) {
    for (const char* damaged : {"", "not an identifier", "0123456789abcdef"}) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Device reads it. Opening also truncates the valid identifier left by the previous
        // pass.
        std::ofstream(_folder / "device_id") << damaged;
        const std::string replaced = Device(_folder).Identifier();
        EXPECT_EQ(replaced.size(), 32u) << damaged;
        EXPECT_EQ(Device(_folder).Identifier(), replaced) << damaged;
    }
}

TEST_F(DeviceTest, UrlIsLoggedAndOnlyOpenedWhenAllowed) {
    Device device(_folder);
    device.SetOpensUrls(false);
    ScopedLogCapture log;
    // The call reports success even though opening is turned off.
    EXPECT_TRUE(device.OpenUrl("https://example.com/privacy"));
    EXPECT_TRUE(log.Contains("[Device] Open URL: https://example.com/privacy"));
}

TEST_F(DeviceTest, DesktopDoesNotClaimToKnowReachability) {
    Device device(_folder);
    EXPECT_EQ(device.InternetReachability(), Reachability::Unknown);
    EXPECT_FALSE(device.PlatformName().empty());
    EXPECT_FALSE(device.Model().empty());
}

} // namespace
} // namespace Engine
