/*
 * Steps a small world and checks when a spawner drops resources, when it holds back and which
 * level parameters it refuses. The spawner is built from JSON text, and the timing tests then let
 * simulated seconds pass and compare the count of lying objects just before and just after a drop
 * is due. Elapsed time adds up across the stepping calls, so changing one shifts every later
 * expectation in that test. The last test uses no spawner and tops up the balances directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/falling/FallResourcesSpawner.h"
#include "game/economy/falling/ResourceAddition.h"
#include "tests/game/economy/heaps/HeapScene.h"

namespace HeapTesting {
namespace {

using Engine::Vector3;
using Gameplay::Resources::FallResourcesSpawner;
using Gameplay::Resources::ResourceAddition;
using Gameplay::Resources::ResourceHandler;

class FallingResources : public HeapScene {
protected:
    FallResourcesSpawner& BuildSpawner(const char* parameters) {
        FallResourcesSpawner* spawner = nullptr;
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = FallResourcesSpawner::Build(w);
            spawner = root.GetComponent<FallResourcesSpawner>();
            // Read inside the construction callback, so the parameters are set before Construct
            // returns and before a frame is stepped. A fault in them throws from here through
            // Construct to the caller, which the wrong parameter test relies on.
            spawner->ReadLevelParameters(
                Engine::JsonReader(Engine::Json::parse(parameters), "level.json", Engine::JsonReader::Mode::Strict));
            return root;
        });
        return *spawner;
    }

    // The objects it dropped that still lie under its spawn point.
    static std::vector<Resource*> Dropped(const FallResourcesSpawner& spawner) {
        std::vector<Resource*> dropped;
        const Engine::Transform* point = spawner.GetTransform().Find(FallResourcesSpawner::kSpawnPointName);
        // Children without a Resource component are skipped, so other objects under the point do
        // not disturb the list.
        for (const Engine::Transform* child : point->Children()) {
            if (auto* resource = child->GetSceneObject().GetComponent<Resource>()) dropped.push_back(resource);
        }
        return dropped;
    }
};

TEST_F(FallingResources, ItDropsOneAnIntervalUpToItsLimitAndATakenOneFreesAPlace) {
    FallResourcesSpawner& spawner = BuildSpawner(R"({"resource": "Money"})");
    Seconds(0.95f);
    EXPECT_EQ(spawner.LyingCount(), 0) << "the first drop comes one interval after the first frame";
    Seconds(0.1f);
    EXPECT_EQ(spawner.LyingCount(), 1);
    // The clock now stands at about 10.05 s, just past the tenth interval, which is why the count
    // is exactly 10.
    Seconds(9.0f);
    EXPECT_EQ(spawner.LyingCount(), 10);
    Seconds(3.0f);
    EXPECT_EQ(spawner.LyingCount(), 10) << "the limit";
    for (Resource* resource : Dropped(spawner)) {
        EXPECT_TRUE(resource->IsFell()) << "free to pick up";
        EXPECT_EQ(resource->Type(), ResourceType::Money);
        EXPECT_GE(resource->GetTransform().GetPosition().y, -0.05f) << "never dropped under the ground";
    }

    Engine::Transform& hand = MakePoint(Vector3(5.0f, 1.0f, 0.0f));
    // The list is taken once, before anything leaves, so lying[1] is still the second object after
    // lying[0] has flown off.
    std::vector<Resource*> lying = Dropped(spawner);
    lying[0]->MoveTo(hand, 0.1f);
    EXPECT_EQ(spawner.LyingCount(), 9) << "taken by a flight";
    lying[1]->Release(true);
    EXPECT_EQ(spawner.LyingCount(), 8) << "handed back to the pool";
    // One second holds one interval, so the count goes from 8 to 9 and not straight back to 10.
    Seconds(1.0f);
    EXPECT_EQ(spawner.LyingCount(), 9) << "one more at the next interval";
}

TEST_F(FallingResources, SwitchedOffItDropsNothing) {
    FallResourcesSpawner& spawner = BuildSpawner(R"({"resource": "Meat", "spawnCooldown": 0.5, "autoSpawnActive": false})");
    Seconds(2.2f);
    EXPECT_EQ(spawner.LyingCount(), 0);
    spawner.SetSpawnActive(true);
    // Shorter than the 0.5 s cooldown on purpose: the intervals run on while switched off, so 2.2
    // s + 0.35 s = 2.55 s passes the one that ends at 2.5 s. A timer restarted by the switch would
    // drop nothing yet.
    Seconds(0.35f);
    EXPECT_EQ(spawner.LyingCount(), 1);
}

TEST_F(FallingResources, AWrongParameterStopsTheLevelNamingIt) {
    struct Case {
        const char* parameters;
        const char* fault;
    };
    constexpr Case kCases[] = {
        {R"({"maxCount": 3})", "level.json: /resource: missing required field"},
        {R"({"resource": "Gold"})", "level.json: /resource:"},
        {R"({"resource": "Money", "spawnCooldown": 0})", "level.json: /spawnCooldown: expected a number of seconds above 0"},
        {R"({"resource": "Money", "maxcount": 3})", "level.json: /maxcount: unknown field"},
    };
    for (const auto [parameters, fault] : kCases) {
        // Stays empty when nothing is thrown, so a parameter set that is wrongly accepted fails
        // the prefix check below.
        std::string message;
        try {
            BuildSpawner(parameters);
        } catch (const Engine::AuthoringError& error) {
            message = error.what();
        }
        EXPECT_THAT(message, ::testing::StartsWith(fault)) << parameters;
    }
}

TEST_F(FallingResources, ResourceAdditionTopsTheBalanceUpToItsMinimumsOnly) {
    ResourceHandler::AddResource(ResourceType::Money, 30, false);
    ResourceHandler::AddResource(ResourceType::Meat, 60, false);
    Engine::SceneObject& object = world.CreateObject("Addition");
    auto& addition = object.AddComponent<ResourceAddition>();
    addition.SetResourceAdds({{50, ResourceType::Money}, {50, ResourceType::Meat}});
    addition.AddResources();
    // Money is raised by the missing 20, from 30 to 50, while Meat at 60 is already above its
    // minimum and is neither raised nor cut.
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 50);
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Meat), 60);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("IntDataValue Money")) << "saved";
}

} // namespace
} // namespace HeapTesting
