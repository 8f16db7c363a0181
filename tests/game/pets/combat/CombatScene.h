/*
 * Sets up one world in which pets, their owner and aliens can fight under a controlled clock, with
 * helpers to spawn, move, wait and read health or behaviour. SetUp works in a fixed order: the
 * data root and templates first, then the objects built from them, then the navigation bake and
 * one frame. After that, time moves when a test calls Frames, Seconds or Until. The data root, the
 * template registry and the touch switch are static and outlive the scene, so TearDown restores
 * the root, turns touch on and removes the body template.
 */
#pragma once
// A small hunting ground for the pet combat tests: the player character from its template with a pet
// owner whose leash is 4 (attack zone 3.7, aggression zone 8), a baked 40 x 40 ground, pets spawned on
// leashes, aliens of the test's own tuning that stand still unless bitten, a small backpack-body
// template, and a world stepped at 1/60 s frames with a seed. The stick walks the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/storage/AuthoredData.h"
#include "game/aliens/Alien.h"
#include "game/aliens/templates/AlienTemplate.h"
#include "game/economy/AlienResource.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"
#include "game/infrastructure/providers/PrefabData.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/player/characters/Health.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviours/PetStateMachine.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/owner/PetOwner.h"
#include "game/pets/spawn/PetSpawner.h"
#include "game/pets/spawn/RopeLeashTemplate.h"
#include "game/pets/templates/PetTemplate.h"
#include "game/player/characters/NonPlayableCharacter.h"
#include "game/player/characters/Player.h"
#include "game/player/input/IAxisSource.h"
#include "game/player/input/TouchInput.h"
#include "game/shell/templates/PlayerTemplate.h"
#include "game/progression/PlayerUpgrades.h"
#include "game/shell/LevelBlock.h"
#include "tests/game/aliens/AlienScene.h"
#include "tests/game/pets/PetScene.h"
#include "tests/support/TestStore.h"

namespace PetCombatTesting {

using Engine::Vector3;
using Gameplay::Characters::Alien;
using Gameplay::Characters::AlienHandle;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetBehaviorKind;
using Gameplay::Characters::PetOwner;

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kRope = 4.0f;
inline constexpr std::string_view kTestAlien = "CombatTestAlien";

// Capture speed 1 then 2; pets per alien 1, 2, 3; a backpack of 10.
inline std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> OwnerConfig() {
    using Gameplay::Characters::ProgressStatData;
    // One default-constructed cost serves as the price throughout the upgrade lists below.
    const Gameplay::Resources::ResourceCost price;
    // An inner pair of price and value is one upgrade level. The radius list has a single level,
    // and its first number is kRope.
    auto upgrades = std::make_shared<const Gameplay::Characters::PlayerUpgrades>(
        ProgressStatData<Gameplay::Characters::PetOwnerRadiusData>("", "", "", {{price, {kRope, 14, 18}}}),
        ProgressStatData<float>("", "", "", {{price, 1.0f}}),
        ProgressStatData<float>("", "", "", {{price, 1.0f}, {price, 2.0f}}),
        ProgressStatData<int>("", "", "", {{price, 10}}),
        ProgressStatData<int>("", "", "", {{price, 1}, {price, 2}, {price, 3}}));
    return Gameplay::Characters::PetOwnerConfig::Read(
        AlienTesting::ReaderOf(R"({"maxLevel": 5, "petOwnerLevels": [{"experienceToNextLevel": 1000},
                                  {"experienceToNextLevel": 1000}, {"experienceToNextLevel": 1000},
                                  {"experienceToNextLevel": 1000}, {"experienceToNextLevel": 1000}]})"),
        std::move(upgrades));
}

// An alien of the given kind that waits long and barely moves, so only the pets decide what happens.
inline std::string AlienJson(std::string_view kind, std::string_view character, std::string_view config = "") {
    // The extra pieces are pasted in as raw JSON members, so they need their own quotes but no
    // leading comma; an empty piece adds nothing. AlienJson("Coward", R"("maxHealth": 30)") gives
    // a character object that ends in "regenerationHealth": 0, "maxHealth": 30 and a config object
    // that holds just "stayTime": [100, 100].
    return std::string(R"({"alien": {"alienType": ")") + std::string(kind) +
           R"("}, "character": {"walkSpeed": 0.05, "runSpeed": 0.05, "regenerationHealth": 0)" +
           (character.empty() ? "" : ", " + std::string(character)) + R"(}, "config": {"stayTime": [100, 100])" +
           (config.empty() ? "" : ", " + std::string(config)) + "}}";
}

class CombatScene : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Engine::AuthoredData::Root();
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
        // A fixed seed starts the engine's random numbers from the same point in each test.
        Engine::Random::InitState(11);
        Infrastructure::TouchInput::SetActive(true);
        Gameplay::Providers::ParticleEffectTemplate::RegisterTemplates();
        Gameplay::Characters::PetTemplate::RegisterTemplates();
        Gameplay::Characters::RopeLeashTemplate::RegisterTemplate();
        Gameplay::Characters::AlienTemplate::RegisterTemplates();
        // The default alien has 30 health. It is registered here so that SpawnAlien works in a
        // test that sets no tuning of its own.
        RegisterAlien(AlienJson("Coward", R"("maxHealth": 30)"));
        // The owner's default body template; its real look is the economy's, its bookkeeping is all we need.
        Engine::Templates::Register(std::string(PetOwner::kDefaultAlienResourcePrefab), [](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& body = w.CreateObject("AlienResourceBody");
            body.AddComponent<Gameplay::Resources::AlienResource>();
            return body;
        });
        world.CreateObject("PrefabProvider")
            .AddComponent<Gameplay::Providers::PrefabProvider>(std::make_shared<const Gameplay::Providers::PrefabData>(
                Gameplay::Providers::PrefabData::Read(PetTesting::ReaderOf(
                    PetTesting::Catalogue(R"("AlienHit": "ParticleAlienHit", "AlienBlood": "ParticleAlienBlood")"),
                    "prefab_data.json"))));

        Infrastructure::LevelBlock::Build(world, Infrastructure::LevelBlock::Kind::Ground);
        auto& touch = world.CreateObject("TouchInput").AddComponent<Infrastructure::TouchInput>();
        touch.SetAxisSource(&stick);
        Gameplay::Characters::PlayerTemplate::Settings settings;
        settings.owner = OwnerConfig();
        Engine::SceneObject& player = Gameplay::Characters::PlayerTemplate::Build(world, settings);
        owner = player.GetComponent<PetOwner>();
        area = &world.CreateObject("Area").AddComponent<AlienTesting::TestArea>();
        spawner = &world.CreateObject("PetSpawner").AddComponent<Gameplay::Characters::PetSpawner>();
        spawner->SetPetOwner(*owner);
        // The bake has to follow the building of the ground, which it turns into walkable mesh.
        // When it fails, the ASSERT ends SetUp and the test body is not run.
        ASSERT_TRUE(world.System<Engine::NavigationWorld>().Build());
        Frames(1);
    }
    void TearDown() override {
        Engine::Templates::Unregister(PetOwner::kDefaultAlienResourcePrefab);
        Engine::AuthoredData::SetRoot(_previousRoot);
        Infrastructure::TouchInput::SetActive(true);
    }

    static void SetLevel(Infrastructure::UpgradeType type, int level) {
        Infrastructure::PlayerSavedData::SetUpgradeLevel(type, level);
    }
    void RegisterAlien(const std::string& json) {
        // The tuning goes under kTestAlien, the one name SpawnAlien asks the pool for, so a test
        // has to register its own before it spawns the alien.
        Gameplay::Characters::AlienTemplate::RegisterTemplate(std::string(kTestAlien), AlienTesting::SettingsOf(json));
    }

    // Beside the standing owner; after the stay time every pet idles.
    Pet& SpawnPet(Vector3 point) {
        Pet* pet = nullptr;
        EXPECT_TRUE(spawner->TrySpawn(Infrastructure::PetType::GermanShepherd, Infrastructure::PetStage::Default, pet,
                                      point, nullptr));
        return *pet;
    }
    Alien& SpawnAlien(Vector3 position) {
        // The alien comes from the object pool by template name and is given its area through Init
        // before the test gets hold of it.
        auto* alien = Common::ObjectPool::Pool::Get<Alien>(kTestAlien, position);
        alien->Init(*area);
        return *alien;
    }
    static void MoveAlien(Alien& alien, Vector3 position) {
        // Warp moves the agent together with the alien. If it refuses the point, the transform is
        // set directly, so the alien is moved in both cases.
        if (!alien.GetComponent<Engine::NavMeshAgent>()->Warp(position)) alien.GetTransform().SetPosition(position);
    }

    static std::optional<PetBehaviorKind> KindOf(const Pet& pet) {
        // Empty in two cases: the pet has no state machine yet, or the machine has no current
        // behaviour.
        return pet.StateMachine() ? pet.StateMachine()->CurrentKind() : std::nullopt;
    }
    static float HealthOf(const Alien& alien) { return alien.Character()->GetHealth()->CurrentHealth(); }
    static float HealthOf(const Pet& pet) { return pet.GetHealth()->CurrentHealth(); }
    Vector3 OwnerPosition() const { return owner->GetTransform().GetPosition(); }
    float DistanceToOwner(const Pet& pet) const { return Engine::Distance(pet.GetTransform().GetPosition(), OwnerPosition()); }
    std::vector<AlienHandle> Unoccupied() const {
        std::vector<AlienHandle> free;
        owner->NoOccupiedAttackTargets(free);
        return free;
    }

    double Now() const { return world.GetTime().time; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.33 s is 19.8 frames, which
    // becomes 20.3 and then 20, where plain cutting would give 19.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Steps until `done` holds; false when it did not within `maxSeconds`.
    template <typename Done>
    bool Until(Done done, float maxSeconds) {
        // The condition is tested before a step, so one that already holds costs no time, and the
        // test after the loop covers the last step. With 0.5 s that is up to 30 steps and 31
        // tests. Unlike in Seconds, a part of a frame is dropped.
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0f); ++i) {
            if (done()) return true;
            world.Step(kFrame);
        }
        return done();
    }

    // Declared before the world on purpose of order: members are destroyed in reverse, so the
    // store still exists while the world is torn down.
    Testing::TestStore store;
    Engine::World world;
    Infrastructure::FixedAxisSource stick;
    PetOwner* owner = nullptr;
    AlienTesting::TestArea* area = nullptr;
    Gameplay::Characters::PetSpawner* spawner = nullptr;

private:
    std::filesystem::path _previousRoot;
};

} // namespace PetCombatTesting
