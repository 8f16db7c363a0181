/*
 * Writes whole files into a temporary folder and checks both outcomes: the bytes read back are the
 * same, or the call returns false with the system's own reason. The failures cover a path that
 * cannot be opened as well as a device that refuses the data later.
 */
#include "engine/base/FileOutput.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

TEST(WriteWholeFile, WritesEveryByte) {
    Testing::TempFolder folder;
    // The length is passed because the text holds a zero byte, which would otherwise end it after
    // five characters.
    const std::string bytes = std::string("line\n\0binary", 12) + std::string(100000, 'x');
    std::string error;
    ASSERT_TRUE(WriteWholeFile(folder.File("out.bin"), bytes, error)) << error;
    EXPECT_EQ(Testing::TempFolder::Read(folder.File("out.bin")), bytes);
}

TEST(WriteWholeFile, AFileThatDidNotReachTheDiskFailsWithTheReason) {
    Testing::TempFolder folder;
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {folder.File("missing/out.bin"), "No such file or directory"},
        {folder.Path(), "Is a directory"},
        {"/dev/full", "No space left on device"},   // takes the bytes into the buffer, refuses them at the flush
    };
    for (const auto& [file, reason] : cases) {
        // Not every system has this device; without it only this case is left out.
        if (file == "/dev/full" && !std::filesystem::exists(file)) continue;
        std::string error;
        EXPECT_FALSE(WriteWholeFile(file, "some bytes", error)) << file;
        EXPECT_EQ(error, reason) << file;
    }
}

} // namespace
} // namespace Engine
