/*
 * Checks that the digest of a data folder follows the names and exact bytes of its files and not
 * the place where the folder lies. Each altered folder starts from the same three files, takes one
 * change and must then give a digest unlike the first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/AuthoredDataDigest.h"
#include "tests/support/TempFolder.h"

namespace {

using Testing::TempFolder;

void WriteData(const TempFolder& folder) {
    folder.Write("config/camera.json", R"({"height": 12})");
    folder.Write("config/pets/dog.json", R"({"speed": 3})");
    folder.Write("levels/level_1.json", R"({"objects": []})");
}

struct Change {
    const char* name;
    std::function<void(const TempFolder&)> apply;
};

TEST(AuthoredDataDigest, IsTheSameForTheSameFilesAnywhereAndChangesWithAnyOfThem) {
    TempFolder original;
    WriteData(original);
    const std::string digest = App::AuthoredDataDigest(original.Path());
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(digest.rfind("fnv1a64:", 0), 0u) << digest;
    // Eight characters of prefix, then 64 bits as 16 hexadecimal digits: 24 in all.
    EXPECT_EQ(digest.size(), 8u + 16u) << digest;

    TempFolder copy;
    WriteData(copy);
    EXPECT_EQ(App::AuthoredDataDigest(copy.Path()), digest) << "the folder's place is not part of the data";

    const Change changes[] = {
        {"one value", [](const TempFolder& f) { f.Write("config/camera.json", R"({"height": 13})"); }},
        {"whitespace", [](const TempFolder& f) { f.Write("config/camera.json", R"({"height": 12} )"); }},
        {"a file renamed", [](const TempFolder& f) {
             // The contents stay the same here, so only a digest that takes in the file names can
             // notice.
             std::filesystem::rename(f.File("config/pets/dog.json"), f.File("config/pets/cat.json"));
         }},
        {"a file added", [](const TempFolder& f) { f.Write("levels/level_2.json", "{}"); }},
        {"a file removed", [](const TempFolder& f) { std::filesystem::remove(f.File("levels/level_1.json")); }},
    };
    for (const auto& change : changes) {
        // A fresh folder for each change keeps the changes from piling up and hiding one that has
        // no effect.
        TempFolder changed;
        WriteData(changed);
        change.apply(changed);
        EXPECT_NE(App::AuthoredDataDigest(changed.Path()), digest) << change.name;
    }
}

} // namespace
