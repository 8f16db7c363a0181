/*
 * Parses JSON literals and checks how a reader turns their fields into typed values. Reads chain
 * and leave a target alone when its field is missing, while a wrong type or range is a fault that
 * carries the path of the field. In strict mode the fault is thrown, and a table pins its full
 * text; in lenient mode it is logged, remembered and ends further reading. A specialisation for a
 * local struct shows how a type of one's own joins in, and the last test covers the vector types.
 */
#include "engine/storage/JsonReader.h"

#include "engine/base/Log.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonGlmFields.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::AuthoringError;
using Engine::Json;
using Engine::JsonReader;

// Read from JSON as a plain integer. A number without an enumerator is accepted too, so code that
// needs a known breed must check it, as the last fault case does.
enum class Breed : int32_t { Shepherd = 0, Doberman = 1, Terrier = 2 };

// The initialisers are the defaults that a field absent from the document keeps.
struct PetTuning {
    float speed = 3.5f;
    int health = 100;
    Breed breed = Breed::Shepherd;
};

} // namespace

// Teaches the reader to fill a PetTuning, also as an element of a vector. It has to stand outside
// the unnamed namespace, since a specialisation belongs in a namespace enclosing the template, and
// before the first read of the type.
template <>
struct Engine::JsonField<PetTuning> {
    static void Read(const JsonReader& node, PetTuning& pet) {
        node.Read("speed", pet.speed).Read("health", pet.health).Read("breed", pet.breed);
    }
};

namespace {

// The file name is just the label that starts the messages; no file is opened. Text that is not
// JSON fails in parse, before there is a reader, so the literals must be well formed.
JsonReader Strict(const char* text) { return JsonReader(Json::parse(text), "pets.json", JsonReader::Mode::Strict); }

TEST(JsonReader, ReadsTypedFieldsAndKeepsDefaultsForMissingOnes) {
    // "whole" is written 2.0 but read into an int, which is allowed because it has no fraction.
    // "unknown" is never asked for and must do no harm, and "missing" is asked for but absent.
    const JsonReader reader = Strict(R"({
        "name": "Rex", "level": 3, "ratio": 0.25, "whole": 2.0, "enabled": true, "breed": 2,
        "weights": [1, 2.5], "names": ["a", "b"], "offset": [1, 2, 3],
        "pets": [{"speed": 5}, {"health": 7, "breed": 1}],
        "unknown": {"anything": [null]}
    })");
    std::string name;
    int level = 0, whole = 0, missing = 42;
    float ratio = 0.0f;
    bool enabled = false;
    Breed breed = Breed::Shepherd;
    std::vector<float> weights;
    std::vector<std::string> names;
    std::array<float, 3> offset{};
    std::vector<PetTuning> pets;
    reader.Read("name", name).Read("level", level).Read("ratio", ratio).Read("whole", whole);
    reader.Read("enabled", enabled).Read("breed", breed).Read("missing", missing);
    reader.Read("weights", weights).Read("names", names).Read("offset", offset).Read("pets", pets);

    EXPECT_EQ(name, "Rex");
    EXPECT_EQ(level, 3);
    EXPECT_EQ(ratio, 0.25f);
    EXPECT_EQ(whole, 2);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(breed, Breed::Terrier);
    EXPECT_EQ(missing, 42);
    EXPECT_EQ(weights, (std::vector<float>{1.0f, 2.5f}));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(offset, (std::array<float, 3>{1, 2, 3}));
    // Fatal, because the lines below index the vector.
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0].speed, 5.0f);
    EXPECT_EQ(pets[0].health, 100) << "a missing field keeps the code default";
    // The second pet has no speed and must show the default 3.5, not the 5 read for the pet before
    // it.
    EXPECT_EQ(pets[1].speed, 3.5f);
    EXPECT_EQ(pets[1].health, 7);
    EXPECT_EQ(pets[1].breed, Breed::Doberman);
}

TEST(JsonReader, NestedObjectsArraysAndMembersFollowTheDocument) {
    const JsonReader reader = Strict(R"({"owner": {"zones": {"attack": 2, "aggression": 6}},
                                         "levels": [{"cost": 10}, {"cost": 25}]})");
    const JsonReader owner = reader.Object("owner");
    std::vector<std::string> names;
    std::vector<int> radii;
    // Members come in the order of the document: "attack" before "aggression", where sorting by
    // name would turn them round.
    for (const auto& [name, zone] : owner.Object("zones").Members()) {
        names.push_back(name);
        int radius = 0;
        // Get reads the node itself, while Read looks up a named field inside it.
        zone.Get(radius);
        radii.push_back(radius);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"attack", "aggression"}));
    EXPECT_EQ(radii, (std::vector<int>{2, 6}));

    std::vector<int> costs;
    // emplace_back returns a reference to the new zero, which Required fills at once. The
    // reference must not be kept, as the next round may move the vector's elements.
    for (const JsonReader& level : reader.Array("levels")) level.Required("cost", costs.emplace_back());
    EXPECT_EQ(costs, (std::vector<int>{10, 25}));

    int untouched = 9;
    // A missing object yields a reader that does not exist, and reads on it change nothing, so
    // optional sections need no check by the caller.
    reader.Object("absent").Read("value", untouched);
    EXPECT_EQ(untouched, 9);
    EXPECT_TRUE(reader.Array("absent").empty());
    EXPECT_FALSE(reader.Object("absent").Exists());
    EXPECT_EQ(reader.Object("owner").Object("zones").Pointer(), "/owner/zones");
}

// One faulty document, the read that must notice it, and the complete text of the exception.
struct FaultCase {
    const char* document;
    std::function<void(const JsonReader&)> read;
    const char* message;
};

// The locals are left without a value because the read must throw before they are used.
// 9223372036854775807.0 rounds up to 2^63 as a floating-point number, one more than an int64
// holds, so it must be refused before conversion. In paths, a "/" inside a name is written ~1 and
// a "~" is written ~0, so "a/b" then "c~d" gives /a~1b/c~0d. A fault in the document's root has no
// pointer at all. Ranges given for an array or vector apply to its elements, and the message names
// the element at fault.
const FaultCase kFaultCases[] = {
    {R"({"speed": "fast"})", [](const JsonReader& r) { float v; r.Read("speed", v); },
     "pets.json: /speed: expected a number, found a string"},
    {R"({"pets": [{"speed": 1}, {"speed": true}]})",
     [](const JsonReader& r) { std::vector<PetTuning> v; r.Read("pets", v); },
     "pets.json: /pets/1/speed: expected a number, found a boolean"},
    {R"({"level": 3.5})", [](const JsonReader& r) { int v; r.Read("level", v); },
     "pets.json: /level: expected an integer, found 3.5"},
    {R"({"level": 1234567.5})", [](const JsonReader& r) { int v; r.Read("level", v); },
     "pets.json: /level: expected an integer, found 1234567.5"},
    {R"({"level": 3000000000})", [](const JsonReader& r) { int v; r.Read("level", v); },
     "pets.json: /level: expected an integer from -2147483648 to 2147483647, found 3000000000"},
    {R"({"total": 9223372036854775807.0})", [](const JsonReader& r) { std::int64_t v; r.Read("total", v); },
     "pets.json: /total: expected an integer from -9223372036854775808 to 9223372036854775807, found 9.223372e+18"},
    {R"({"count": -1})", [](const JsonReader& r) { uint8_t v; r.Read("count", v); },
     "pets.json: /count: expected an integer from 0 to 255, found -1"},
    {R"({"enabled": 1})", [](const JsonReader& r) { bool v; r.Read("enabled", v); },
     "pets.json: /enabled: expected a boolean, found an integer"},
    {R"({"name": null})", [](const JsonReader& r) { std::string v; r.Read("name", v); },
     "pets.json: /name: expected a string, found null"},
    {R"({})", [](const JsonReader& r) { std::string v; r.Required("name", v); },
     "pets.json: /name: missing required field"},
    {R"({"owner": {}})", [](const JsonReader& r) { int v; r.Object("owner").Required("level", v); },
     "pets.json: /owner/level: missing required field"},
    {R"({"owner": [1]})", [](const JsonReader& r) { r.Object("owner"); },
     "pets.json: /owner: expected an object, found an array"},
    {R"({})", [](const JsonReader& r) { r.RequiredArray("levels"); }, "pets.json: /levels: missing required field"},
    {R"({"levels": {}})", [](const JsonReader& r) { r.Array("levels"); },
     "pets.json: /levels: expected an array, found an object"},
    {R"({"offset": [1, 2]})", [](const JsonReader& r) { std::array<float, 3> v; r.Read("offset", v); },
     "pets.json: /offset: expected an array of 3 elements, found 2"},
    {R"({"a/b": {"c~d": "x"}})", [](const JsonReader& r) { int v; r.Object("a/b").Read("c~d", v); },
     "pets.json: /a~1b/c~0d: expected an integer, found a string"},
    {R"([1, 2])", [](const JsonReader& r) { int v; r.Read("level", v); },
     "pets.json: expected an object, found an array"},
    // Ranges: a value a level cannot use stops the load where it is read, with our own words.
    {R"({"speed": 1e30})", [](const JsonReader& r) { float v; r.Read("speed", v, {0, 100}); },
     "pets.json: /speed: expected a number from 0 to 100, found 1e+30"},
    {R"({"radius": 0})", [](const JsonReader& r) { float v; r.Read("radius", v, {0.05, 100}); },
     "pets.json: /radius: expected a number from 0.05 to 100, found 0"},
    {R"({"count": 0})", [](const JsonReader& r) { int v; r.Required("count", v, {1, 50}); },
     "pets.json: /count: expected an integer from 1 to 50, found 0"},
    {R"({"count": 100000})", [](const JsonReader& r) { int v; r.Read("count", v, {1, 50}); },
     "pets.json: /count: expected an integer from 1 to 50, found 100000"},
    {R"({"weights": [1, 2, 300]})", [](const JsonReader& r) { std::vector<int> v; r.Read("weights", v, {0, 100}); },
     "pets.json: /weights/2: expected an integer from 0 to 100, found 300"},
    {R"({"offset": [1, 2e9, 3]})", [](const JsonReader& r) { glm::vec3 v; r.Read("offset", v, {-250, 250}); },
     "pets.json: /offset/1: expected a number from -250 to 250, found 2e+09"},
    {R"({"offset": {"z": -900}})", [](const JsonReader& r) { glm::vec3 v; r.Read("offset", v, {-250, 250}); },
     "pets.json: /offset/z: expected a number from -250 to 250, found -900"},
    {R"({"pets": [], "spead": 2})", [](const JsonReader& r) { r.RejectUnknownFields({"pets", "speed"}); },
     "pets.json: /spead: unknown field"},
    {R"({"breed": 9})",
     [](const JsonReader& r) {
         Breed breed{};
         r.Read("breed", breed);
         // Read has let 9 through, so the caller does the check. Field("breed") supplies the file
         // and pointer, and Fail adds the caller's words behind them.
         if (breed > Breed::Terrier) r.Field("breed").Fail("expected a breed from 0 to 2, found 9");
     },
     "pets.json: /breed: expected a breed from 0 to 2, found 9"},
};

TEST(JsonReader, StrictFaultThrowsOneLineNamingFileFieldAndExpectation) {
    for (const FaultCase& fault : kFaultCases) {
        try {
            // Parses a new document for each case, so a fault cannot carry over to the next.
            fault.read(Strict(fault.document));
            // Reached only if the read did not throw. It is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no fault for " << fault.message;
        } catch (const AuthoringError& error) {
            // Compares the whole text, so a change of wording in the reader has to be matched in
            // the table.
            EXPECT_STREQ(error.what(), fault.message);
        }
    }
}

TEST(JsonReader, ARangeIncludesItsEnds) {
    // The values sit exactly on their limits: 1 and 50 in 1 to 50, 0.25 in 0.25 to 1, and both
    // ends of -250 to 250 within one vector.
    const JsonReader reader = Strict(R"({"low": 1, "high": 50, "ratio": 0.25, "offset": [-250, 0, 250]})");
    int low = 0, high = 0;
    float ratio = 0.0f;
    glm::vec3 offset{};
    reader.Read("low", low, {1, 50}).Read("high", high, {1, 50});
    reader.Read("ratio", ratio, {0.25, 1}).Read("offset", offset, {-250, 250});
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 50);
    EXPECT_EQ(ratio, 0.25f);
    EXPECT_EQ(offset, glm::vec3(-250, 0, 250));
}

TEST(JsonReader, LenientFaultIsLoggedOnceAndStopsLaterReads) {
    // "x" and "y" both have the wrong type and "z" is valid, so the test can tell stopping at the
    // first fault from skipping bad fields.
    const JsonReader reader(Json::parse(R"({"x": "left", "y": true, "z": 3})"), "saved position",
                            JsonReader::Mode::Lenient);
    float x = 1.0f, y = 2.0f, z = 0.0f;
    // Must exist before the reads, or the line they log would be missed.
    Engine::ScopedLogCapture log;
    reader.Read("x", x).Read("y", y).Read("z", z);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Error(), "saved position: /x: expected a number, found a string");
    // If "y" were still tried, its own fault would make this 2.
    EXPECT_EQ(log.Count("saved position"), 1);
    // The failed read leaves its target as it was.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(z, 0.0f) << "reads after a fault do nothing";
}

TEST(JsonGlmFields, ReadsVectorsFromArraysOrObjects) {
    const JsonReader reader = Strict(R"({"position": [1, 2, 3], "partial": {"y": 5}, "size": {"x": 2, "y": 4},
                                         "rotation": [0, 0.5, 0, 0.75], "cell": [3, -1]})");
    // Starts with three different values to show which members a partial object replaces: {"y": 5}
    // changes the 8 alone.
    glm::vec3 position{}, partial{7, 8, 9};
    glm::vec2 size{};
    // The constructor takes w first, so this is the identity. The document writes w last, and [0,
    // 0.5, 0, 0.75] must become quat(0.75, 0, 0.5, 0).
    glm::quat rotation{1, 0, 0, 0};
    glm::ivec2 cell{};
    reader.Read("position", position).Read("partial", partial).Read("size", size);
    reader.Read("rotation", rotation).Read("cell", cell);
    EXPECT_EQ(position, glm::vec3(1, 2, 3));
    EXPECT_EQ(partial, glm::vec3(7, 5, 9)) << "missing members keep their values";
    EXPECT_EQ(size, glm::vec2(2, 4));
    EXPECT_EQ(rotation, glm::quat(0.75f, 0, 0.5f, 0)) << "written x, y, z, w";
    EXPECT_EQ(cell, glm::ivec2(3, -1));

    // A string in place of the vector, an array one element short and a member of the wrong type.
    // Members may be left out of an object, but an array must be complete.
    for (const char* document : {R"({"position": "up"})", R"({"position": [1, 2]})", R"({"position": {"x": "1"}})"}) {
        glm::vec3 value{};
        EXPECT_THROW(Strict(document).Read("position", value), AuthoringError) << document;
    }
}

} // namespace
