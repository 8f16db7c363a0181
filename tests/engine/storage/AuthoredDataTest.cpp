/*
 * Writes small JSON files into a temporary folder and checks what opening and reading them returns
 * or reports. The fixture makes that folder the assets root for one test and puts the old root
 * back afterwards. Failures are compared as text: the full file path, then the JSON pointer of the
 * field if one is at fault, then the reason. Faults of the file or its syntax surface when it is
 * opened, and faults of a value when its field is read.
 */
#include "engine/storage/AuthoredData.h"

#include "engine/storage/AuthoringError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

#include <string>

namespace {

using Engine::AuthoredData;
using Engine::AuthoringError;

// Points the assets root at a temporary folder for one test.
class AuthoredDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is shared by the whole program, so it must be saved before it is replaced and
        // restored in TearDown, or later tests would look in this folder.
        _previousRoot = AuthoredData::Root();
        AuthoredData::SetRoot(_folder.Path());
    }
    void TearDown() override { AuthoredData::SetRoot(_previousRoot); }

    // Returns the message of the fault that Open throws, or an empty string when it succeeds,
    // which no expected message equals. An exception of another type passes through and fails the
    // test.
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
    // The unread field "extra" must not disturb the load, as nothing here asks for unknown fields
    // to be refused.
    _folder.Write("config/pets.json", R"({"speed": 4.5, "extra": "ignored"})");
    float speed = 0.0f;
    AuthoredData::Open("config/pets.json").Read("speed", speed);
    EXPECT_EQ(speed, 4.5f);
    EXPECT_TRUE(AuthoredData::Exists("config/pets.json"));
    // A folder does not count as an authored file, even though the path is there.
    EXPECT_FALSE(AuthoredData::Exists("config"));
}

TEST_F(AuthoredDataTest, MissingFileStopsTheLoad) {
    EXPECT_EQ(MessageOf("config/absent.json"), _folder.File("config/absent.json").string() + ": file not found");
    // Writing a file below it makes folder.json a directory, which must be reported just like a
    // missing file.
    _folder.Write("config/folder.json/inner.json", "{}");
    EXPECT_EQ(MessageOf("config/folder.json"), _folder.File("config/folder.json").string() + ": file not found");
}

TEST_F(AuthoredDataTest, MalformedDocumentStopsTheLoadWithItsPosition) {
    // A trailing comma, an empty file and an array closed by the wrong bracket. The same file is
    // rewritten in each round.
    for (const char* text : {"{\n  \"speed\": 4.5,\n}", "", "{\"a\": [1, 2}"}) {
        _folder.Write("broken.json", text);
        const std::string message = MessageOf("broken.json");
        EXPECT_TRUE(message.starts_with(_folder.File("broken.json").string() + ": malformed JSON: ")) << message;
        // The message must give a position, stay on one line and carry none of the library's own
        // exception tags.
        EXPECT_NE(message.find("line "), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
    }
}

TEST_F(AuthoredDataTest, NumberBeyondAFloatIsRefusedByTheFieldThatHoldsIt) {
    // 1e39 is valid JSON but above the largest float, about 3.4e38. Open therefore succeeds, and
    // the fault has to come from Read.
    _folder.Write("level.json", R"({"position": [0, 1e39, 0]})");
    std::string message;
    try {
        std::vector<float> position;
        AuthoredData::Open("level.json").Read("position", position);
    } catch (const Engine::AuthoringError& error) {
        message = error.what();
    }
    // Only the beginning is compared, so the pointer may go on to name the element.
    EXPECT_TRUE(message.starts_with(_folder.File("level.json").string() + ": /position")) << message;
}

TEST_F(AuthoredDataTest, WrongFieldNamesTheFileAndThePointer) {
    // The first cage is valid, so the pointer's 1 shows that elements are counted from 0 and that
    // the failing one is named.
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

// Numbers are held as floats: a valid number beyond a float's range is refused by the field that holds it, in
// our own words, not with the JSON library's overflow text.
TEST_F(AuthoredDataTest, ANumberTooLargeForAFloatIsRefusedByItsField) {
    _folder.Write("config/camera.json", R"({"distance": 1e308, "depth": -1e300, "level": 1e308, "name": "ok"})");
    // Must not throw: these values fit a double, so the document parses, and the limit shows up
    // when a field is read.
    const Engine::JsonReader reader = AuthoredData::Open("config/camera.json");
    const std::string file = _folder.File("config/camera.json").string();
    const auto faultOf = [](const auto& read) -> std::string {
        try {
            read();
        } catch (const AuthoringError& error) {
            return error.what();
        }
        return "no fault";
    };
    double distance = 0.0, depth = 0.0;
    int level = 0;
    EXPECT_EQ(faultOf([&] { reader.Read("distance", distance, {0.1, 1000}); }),
              file + ": /distance: expected a number from 0.1 to 1000, found a number too large to hold");
    // With no range given, the message prints the limits of the target type, here those of a
    // double.
    EXPECT_EQ(faultOf([&] { reader.Read("depth", depth); }),
              file + ": /depth: expected a number from -1.79769e+308 to 1.79769e+308, found a number too large to hold");
    EXPECT_EQ(faultOf([&] { reader.Read("level", level); }),
              file + ": /level: expected an integer from -2147483648 to 2147483647, found a number too large to hold");
    // 1e400 is beyond a double as well, so parsing itself fails. No field has been read yet, and
    // the message names the file alone.
    _folder.Write("config/camera.json", R"({"distance": 1e400})");
    EXPECT_EQ(MessageOf("config/camera.json"), file + ": malformed JSON: a number too large to hold");
}

} // namespace
