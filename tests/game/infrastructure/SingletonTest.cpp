/*
 * Checks how Singleton finds, keeps and forgets its instance, using an empty Service class.
 * Instance returns the known service or searches the current world for an active one, so it works
 * before the service's own Awake and again after the old one is destroyed. Each test makes its own
 * world, since the static instance outlasts any single world.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/infrastructure/Singleton.h"

using namespace Engine;
using Infrastructure::Singleton;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Has to match the logged text, because the tests count lines by it; a changed wording would make
// the zero-count check pass for nothing.
constexpr const char* kSecondInstanceWarning = "[Singleton] Trying to instantiate a second instance of a singleton class.";

class Service : public Singleton<Service> {};

// Reads the service while its own creation runs, which may be before the service's.
class EarlyReader : public Component {
public:
    Service* seen = nullptr;
    void Awake() override { seen = Service::Instance(); }
};

TEST(Singleton, InstanceReadBeforeTheServiceWasCreatedFindsItBySearch) {
    World world;
    Templates::Register("ReaderBeforeService", [](World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject("Root");
        // Added ahead of the service, so its Awake can ask for Instance before the service has
        // registered itself.
        root.AddComponent<EarlyReader>();
        root.AddComponent<Service>();
        return root;
    });
    ScopedLogCapture logs;
    SceneObject* root = world.Instantiate("ReaderBeforeService");
    ASSERT_NE(root, nullptr);

    Service* service = root->GetComponent<Service>();
    EXPECT_EQ(root->GetComponent<EarlyReader>()->seen, service);
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(logs.Count(kSecondInstanceWarning), 0) << "the service found early is not a second instance";
    Templates::Unregister("ReaderBeforeService");
}

TEST(Singleton, SecondInstanceWarnsOnceAndTheFirstStays) {
    World world;
    Service& first = world.CreateObject("First").AddComponent<Service>();
    // Capturing starts after the first service exists, so only what the second one causes is
    // counted.
    ScopedLogCapture logs;
    Service& second = world.CreateObject("Second").AddComponent<Service>();
    // A step gives a repeated warning the chance to show up.
    world.Step(kFrame);

    EXPECT_EQ(logs.Count(kSecondInstanceWarning), 1);
    EXPECT_EQ(Service::Instance(), &first);
    EXPECT_TRUE(second.IsAlive()) << "the second one is left alive";
}

TEST(Singleton, DestroyedInstanceReadsAsGoneAndTheNextReadSearchesAgain) {
    World world;
    SceneObject& firstObject = world.CreateObject("First");
    Service& first = firstObject.AddComponent<Service>();
    ASSERT_EQ(Service::Instance(), &first);

    world.DestroyImmediate(firstObject);
    EXPECT_FALSE(Service::IsInitialized());
    EXPECT_EQ(Service::Instance(), nullptr) << "no service is left to find";

    SceneObject& inactive = world.CreateObject("Inactive");
    // Deactivated before the service is added, so the service has never been active when the
    // search runs.
    inactive.SetActive(false);
    inactive.AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), nullptr) << "an inactive service is not found";

    Service& later = world.CreateObject("Later").AddComponent<Service>();
    // The failed searches above are not remembered: the next read finds the new service.
    EXPECT_EQ(Service::Instance(), &later);
}

TEST(Singleton, DeferredDestroyForgetsTheInstanceAtTheEndOfTheFrame) {
    World world;
    SceneObject& object = world.CreateObject("Service");
    object.AddComponent<Service>();
    // Only marks the object; the step below carries out the removal, and the instance is forgotten
    // with it.
    world.Destroy(object);
    world.Step(kFrame);
    EXPECT_FALSE(Service::IsInitialized());
    EXPECT_EQ(Service::Instance(), nullptr);
}

TEST(Singleton, InstanceOfAWorldThatIsGoneReadsAsGone) {
    {
        // The inner scope destroys the world while the static instance lives on, so reading it
        // afterwards must not reach into freed objects.
        World world;
        world.CreateObject("Service").AddComponent<Service>();
        ASSERT_TRUE(Service::IsInitialized());
    }
    EXPECT_FALSE(Service::IsInitialized());
    EXPECT_EQ(Service::Instance(), nullptr) << "with no world there is nothing to search";
}

} // namespace
