#include "engine/storage/AuthoredData.h"

#include "engine/storage/AuthoringError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::AuthoredData;
using Engine::AuthoringError;

// Points the assets root at a temporary folder for one test.
class AuthoredDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = AuthoredData::Root();
        AuthoredData::SetRoot(_folder.Path());
    }
    void TearDown() override { AuthoredData::SetRoot(_previousRoot); }

    std::string MessageOf(std::string_view relativePath) {
        try {
            AuthoredData::Open(relativePath);
        } catch (const AuthoringError& error) {
            return error.what();
        }
        return "";
    }

    Testing::TempFolder _folder;
    std::filesystem::path _previousRoot;
};

TEST_F(AuthoredDataTest, OpensADocumentBelowTheRoot) {
    _folder.Write("config/pets.json", R"({"speed": 4.5, "extra": "ignored"})");
    float speed = 0.0f;
    AuthoredData::Open("config/pets.json").Read("speed", speed);
    EXPECT_EQ(speed, 4.5f);
    EXPECT_TRUE(AuthoredData::Exists("config/pets.json"));
    EXPECT_FALSE(AuthoredData::Exists("config"));
}

TEST_F(AuthoredDataTest, MissingFileStopsTheLoad) {
    EXPECT_EQ(MessageOf("config/absent.json"), _folder.File("config/absent.json").string() + ": file not found");
    _folder.Write("config/folder.json/inner.json", "{}");
    EXPECT_EQ(MessageOf("config/folder.json"), _folder.File("config/folder.json").string() + ": file not found");
}

TEST_F(AuthoredDataTest, MalformedDocumentStopsTheLoadWithItsPosition) {
    for (const char* text : {"{\n  \"speed\": 4.5,\n}", "", "{\"a\": [1, 2}"}) {
        _folder.Write("broken.json", text);
        const std::string message = MessageOf("broken.json");
        EXPECT_TRUE(message.starts_with(_folder.File("broken.json").string() + ": malformed JSON: ")) << message;
        EXPECT_NE(message.find("line "), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
    }
}

TEST_F(AuthoredDataTest, NumberBeyondAFloatStopsTheLoadNamingTheFile) {
    _folder.Write("level.json", R"({"position": [0, 1e39, 0]})");
    const std::string message = MessageOf("level.json");
    EXPECT_TRUE(message.starts_with(_folder.File("level.json").string() + ": ")) << message;
    EXPECT_NE(message.find("1e39"), std::string::npos) << message;
}

TEST_F(AuthoredDataTest, WrongFieldNamesTheFileAndThePointer) {
    _folder.Write("levels/level1.json", R"({"cages": [{"index": 0}, {"index": "one"}]})");
    const auto readCages = [] {
        for (const Engine::JsonReader& cage : AuthoredData::Open("levels/level1.json").Array("cages")) {
            int index = 0;
            cage.Required("index", index);
        }
    };
    try {
        readCages();
        FAIL() << "no fault";
    } catch (const AuthoringError& error) {
        EXPECT_EQ(std::string(error.what()),
                  _folder.File("levels/level1.json").string() + ": /cages/1/index: expected an integer, found a string");
    }
}

} // namespace
