/*
 * Checks that wrong alien resource settings are refused with a message naming the field, and that
 * the settings in the source tree's assets build a complete body. Bad text goes through a strict
 * reader and comes back as the message of the error it raises, while the shipped settings go from
 * disk into a body built in a fresh world.
 */
#include "game/economy/objects/AlienResourceTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "game/economy/AlienResource.h"

namespace {

using Gameplay::Resources::AlienResource;
using Gameplay::Resources::AlienResourceTemplate;

Engine::JsonReader ReaderOf(const char* text, const char* source) {
    return Engine::JsonReader(Engine::Json::parse(text), source, Engine::JsonReader::Mode::Strict);
}

// Turns a refused read into text that a matcher can compare. An AuthoringError is caught here; an
// exception of another type passes through and fails the test.
template <typename Settings>
std::string FaultOf(const char* text, const char* source) {
    try {
        Settings::Read(ReaderOf(text, source));
    } catch (const Engine::AuthoringError& error) {
        return error.what();
    }
    return "";
}

struct FaultCase {
    const char* text;
    const char* fault;
};

TEST(AlienResourceTemplate, AWrongFieldStopsTheLoadNamingIt) {
    constexpr const char* kFile = "AlienResource.json";
    // The last case relies on the strict reader: the misspelled autoColider has to be reported as
    // unknown, not skipped.
    constexpr FaultCase kCases[] = {
        {R"({"mass": 0})", "AlienResource.json: /mass: expected more than 0"},
        {R"({"drag": -1})", "AlienResource.json: /drag: expected 0 or more"},
        {R"({"outlineMode": "Sometimes"})", "AlienResource.json: /outlineMode: expected \"VisibleOnly\" or \"Always\""},
        {R"({"outlineColor": "white"})", "AlienResource.json: /outlineColor: expected a colour"},
        {R"({"autoColider": true})", "AlienResource.json: /autoColider: unknown field"},
    };
    for (const auto [text, fault] : kCases) {
        EXPECT_THAT(FaultOf<AlienResourceTemplate::Settings>(text, kFile), ::testing::StartsWith(fault)) << text;
    }
}

TEST(AlienResourceTemplate, TheShippedTuningBuildsABodyWithoutAModelOfItsOwn) {
    // The root is static state shared with other tests, so it is kept here and put back straight
    // after the load.
    const std::filesystem::path previous = Engine::AuthoredData::Root();
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    const AlienResourceTemplate::Settings settings = AlienResourceTemplate::Settings::Load();
    Engine::AuthoredData::SetRoot(previous);
    EXPECT_FALSE(settings.resource.enableOutline) << "a tint would fall on the alien's own model";

    Engine::World world;
    Engine::SceneObject& root = AlienResourceTemplate::Build(world, settings);
    EXPECT_NE(root.GetComponent<AlienResource>(), nullptr);
    EXPECT_NE(root.GetComponent<Engine::Rigidbody>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Engine::MeshRenderer>(true), nullptr) << "the alien riding under it is its look";
}

} // namespace
