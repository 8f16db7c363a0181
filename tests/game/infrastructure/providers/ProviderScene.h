/*
 * Supplies the fixture that provider tests derive from. SetUp points the static authored data root
 * at the assets folder and TearDown puts the earlier root back, so it does not leak into the next
 * test. Provide wraps a catalogue in a provider component in the fixture's world.
 */
#pragma once
// A world with the shipped assets as the authored root, and a template provider made from a catalogue
// written in the test or from the shipped one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/providers/PrefabData.h"
#include "game/infrastructure/providers/PrefabProvider.h"

namespace Testing {

inline Gameplay::Providers::PrefabData ReadCatalogue(const std::string& text) {
    return Gameplay::Providers::PrefabData::Read(
        Engine::JsonReader(Engine::Json::parse(text), "prefab_data.json", Engine::JsonReader::Mode::Strict));
}

class ProviderScene : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Engine::AuthoredData::Root();
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    }
    void TearDown() override { Engine::AuthoredData::SetRoot(_previousRoot); }

    Gameplay::Providers::PrefabProvider& Provide(Gameplay::Providers::PrefabData data) {
        return world.CreateObject("PrefabProvider")
            .AddComponent<Gameplay::Providers::PrefabProvider>(
                std::make_shared<const Gameplay::Providers::PrefabData>(std::move(data)));
    }
    Gameplay::Providers::PrefabProvider& Provide(const std::string& catalogue) { return Provide(ReadCatalogue(catalogue)); }

    // Runs whole frames. The tolerance keeps rounding in the running sum from adding one: 0.05 s
    // takes three steps, because elapsed is then about 0.05 and no longer below 0.0499. Zero or
    // negative seconds take none.
    void StepSeconds(float seconds) {
        for (float elapsed = 0.0f; elapsed < seconds - 1e-4f; elapsed += kFrame) world.Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    Engine::World world;

private:
    std::filesystem::path _previousRoot;
};

} // namespace Testing
