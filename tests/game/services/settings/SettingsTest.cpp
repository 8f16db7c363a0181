/*
 * Checks that build flags are read from a settings resource, that a bad or missing one leaves all
 * flags off with a single log line, and that a second persistent root gives way to the first.
 * SettingsResource points the shared assets root at a temporary folder for the length of one case
 * and restores it afterwards. The flags, the root and the record of what was reported are
 * process-wide, so each case has to reset them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AuthoredData.h"
#include "game/services/settings/MyBuildSettings.h"
#include "game/services/settings/PersistentRoot.h"
#include "game/services/settings/SettingsData.h"
#include "game/services/settings/SettingsJson.h"
#include "tests/support/TempFolder.h"

namespace Zorvane::Scripts::Settings {
namespace {

// An assets folder holding the given settings resource (none for nullptr).
class SettingsResource {
public:
    explicit SettingsResource(const char* text) : _previous(Engine::AuthoredData::Root()) {
        if (text) _folder.Write("Zorvane.json", text);
        // The root moves even for nullptr: the empty folder makes the resource really missing,
        // where the previous root might have supplied one.
        Engine::AuthoredData::SetRoot(_folder.Path());
        // What was already reported is remembered between reads; without this reset a later faulty
        // case could stay silent and miss its one expected line.
        SettingsJson::ResetReports();
    }
    ~SettingsResource() {
        Engine::AuthoredData::SetRoot(_previous);
        SettingsJson::ResetReports();
        MyBuildSettings::Set(false, false, false);
    }

private:
    ::Testing::TempFolder _folder;
    std::filesystem::path _previous;
};

struct ResourceCase {
    const char* name;
    const char* text;   // nullptr: no resource
    bool policies;
    bool rateUs;
    const char* logged;   // the one line said about it, or nullptr
};

// The last row pairs a valid Policies flag with a bad RateUs one and expects both to be false: a
// malformed resource is dropped whole, not field by field.
constexpr ResourceCase kResourceCases[] = {
    {"good", R"({"DevPanel": true, "Policies": true, "RateUs": false, "Android": {"Firebase": true}})", true, false,
     nullptr},
    {"missing", nullptr, false, false, "No settings resource \"Zorvane\""},
    {"not JSON", "{ \"Policies\": tru", false, false, "is malformed"},
    {"not an object", "[true, true]", false, false, "is malformed"},
    {"a flag of the wrong type", R"({"Policies": true, "RateUs": "yes"})", false, false, "is malformed"},
};

TEST(SettingsJson, AMissingOrMalformedResourceIsLoggedOnceAndTheDefaultsHold) {
    for (const ResourceCase& c : kResourceCases) {
        SettingsResource resource(c.text);
        Engine::ScopedLogCapture log;
        Engine::World world;
        world.CreateObject("Settings").AddComponent<MyBuildSettings>();
        world.CreateObject("Settings again").AddComponent<MyBuildSettings>();
        EXPECT_EQ(MyBuildSettings::Policies(), c.policies) << c.name;
        EXPECT_EQ(MyBuildSettings::RateUs(), c.rateUs) << c.name;
        // DevPanel is true in the good row alone, so its expected value follows from whether a
        // message is expected.
        EXPECT_EQ(MyBuildSettings::DevPanel(), c.logged == nullptr) << c.name;
        if (c.logged) {
            EXPECT_EQ(log.Count("[Settings]"), 1) << c.name << ": once, however often it is read";
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        } else {
            EXPECT_EQ(log.Count("[Settings]"), 0) << c.name;
        }
    }
}

TEST(PersistentRoot, TheFirstRootIsKeptAndALaterOneRemovesItsObject) {
    Engine::World world;
    Engine::SceneObject& first = world.CreateObject("Services");
    first.AddComponent<PersistentRoot>();
    // Held through a Ref because the object is destroyed by the step below, after which a plain
    // reference could not be asked whether it is alive.
    Engine::Ref<Engine::SceneObject> second(&world.CreateObject("Services again"));
    second->AddComponent<PersistentRoot>();
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(PersistentRoot::Registered(), first.GetComponent<PersistentRoot>());
}

} // namespace
} // namespace Zorvane::Scripts::Settings
