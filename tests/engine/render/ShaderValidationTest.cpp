#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Desktop drivers forgive what phones and browsers reject, so every shader is checked against
// the ES 3.0 grammar itself rather than only compiled by the test machine's driver.
TEST(Shaders, EveryShaderFileIsValidEs300) {
    if (std::system("command -v glslangValidator > /dev/null 2>&1") != 0) GTEST_SKIP() << "glslangValidator is missing";
    const std::filesystem::path folder = std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "engine/render/shaders";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".vert" && extension != ".frag") continue;
        std::string firstLine;
        std::getline(std::ifstream(entry.path()), firstLine);
        EXPECT_EQ(firstLine, "#version 300 es") << entry.path() << " must stay in the dialect a web build runs";
        const std::string command = "glslangValidator \"" + entry.path().string() + "\" > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << "run glslangValidator " << entry.path();
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no shaders in " << folder;
}

} // namespace
