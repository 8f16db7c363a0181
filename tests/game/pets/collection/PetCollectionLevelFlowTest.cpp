// The collection in the level flow: the team is spawned beside the level's character when the level
// loads, and beside the new character when the level is built again (a restart or a continue).
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "game/infrastructure/ILevelCharacter.h"
#include "game/pets/Pet.h"
#include "game/pets/spawn/PetSpawner.h"
#include "game/shell/Level.h"
#include "game/shell/LevelManagerController.h"
#include "game/shell/PlayerSpawner.h"
#include "game/shell/PrefabBasedLevelHolder.h"
#include "game/shell/PrefabBasedLevelManager.h"
#include "game/shell/PrefabsContainer.h"
#include "tests/game/pets/collection/CollectionScene.h"

namespace CollectionTesting {
namespace {

using Engine::Vector3;
using Gameplay::Characters::Pet;

constexpr char kCharacterTemplate[] = "Collection Test Character";
constexpr char kLevelTemplate[] = "Collection Test Level";
// With the character standing here, the world origin is about 7.2 away (the root of 16 + 36), so a
// pet left at the origin would fail the limit of 5 in ExpectTeamBeside.
const Vector3 kStart(4.0f, 0.0f, 6.0f);

// The level's character as the collection sees it: a pet owner the player spawner can place.
class LevelOwner : public PetTesting::FakeOwner, public Infrastructure::ILevelCharacter {
public:
    void SetHouse(Engine::SceneObject*) override {}
    void Respawn() override {}
    Engine::Event<>& LoseAllPetsEvent() override { return _loseAllPets; }

private:
    Engine::Event<> _loseAllPets;
};

// Unlike CollectionScene::Make, this fixture hands the collection a level controller and does not
// call Load itself, so loading a level is what brings the pets in. The collection also gets a
// spawner of its own, levelSpawner, in place of the scene's.
class PetCollectionLevelFlowTest : public CollectionScene {
protected:
    void SetUp() override {
        CollectionScene::SetUp();
        ASSERT_TRUE(Bake());
        // A template is a function that builds new objects when it is instantiated, which is why
        // the test can expect a different character after the second LoadLevel.
        Engine::Templates::Register(kCharacterTemplate, [](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& character = w.CreateObject("Character");
            auto& levelOwner = character.AddComponent<LevelOwner>();
            Engine::SceneObject& ropePoint = w.CreateObject("RopePoint", &character.GetTransform());
            ropePoint.GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
            levelOwner.SetRopePoint(ropePoint.GetTransform());
            return character;
        });
        Engine::Templates::Register(kLevelTemplate, [](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = w.CreateObject("Level");
            // The start point and the player spawner are children of the level root, so they go
            // with it when the level is replaced, and the spawner's pointer to the start stays
            // within one level.
            Engine::SceneObject& start = w.CreateObject("Start", &root.GetTransform());
            start.GetTransform().SetPosition(kStart);
            auto& playerSpawner = w.CreateObject("PlayerSpawner", &root.GetTransform()).AddComponent<Infrastructure::PlayerSpawner>();
            playerSpawner.Setup({kCharacterTemplate, &start.GetTransform(), nullptr, nullptr});
            root.AddComponent<Infrastructure::Level>().Setup(&playerSpawner);
            return root;
        });

        auto& holder = world.CreateObject("Levels").AddComponent<Infrastructure::PrefabBasedLevelHolder>();
        Engine::SceneObject& managerObject = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& object = w.CreateObject("LevelManager");
            object.AddComponent<Infrastructure::PrefabBasedLevelManager>().Setup(
                std::make_shared<const Infrastructure::PrefabsContainer>(std::vector<std::string>{kLevelTemplate}, false),
                &holder);
            object.AddComponent<Infrastructure::LevelManagerController>();
            return object;
        });
        controller = managerObject.GetComponent<Infrastructure::LevelManagerController>();
        manager = managerObject.GetComponent<Infrastructure::PrefabBasedLevelManager>();

        // The start pets have to be set before the config is copied on the next line. Nothing in
        // this fixture writes PlayerSavedPets, so the first level load is a first start.
        config.SetStartPets({SmallPet(PetType::GermanShepherd), SmallPet(PetType::Doberman)});
        auto shared = std::make_shared<const PetCollectionConfig>(config);
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& object = w.CreateObject("PetCollection");
            levelSpawner = &object.AddComponent<Gameplay::Characters::PetSpawner>();
            collection = &object.AddComponent<PetCollection>();
            collection->Setup(controller, levelSpawner, shared);
            return object;
        });
        // Subscribed before a level is loaded, so the two start pets get the names R1 and R2
        // during the first load.
        Journal(*collection);
    }
    void TearDown() override {
        // Template names live in a static registry, so both are removed here and do not carry over
        // into other tests.
        Engine::Templates::Unregister(kLevelTemplate);
        Engine::Templates::Unregister(kCharacterTemplate);
        CollectionScene::TearDown();
    }

    // Null when there is no level, no player spawner, or a pet owner that is not a LevelOwner. The
    // pointer belongs to one level's character, so it has to be fetched again after a load.
    LevelOwner* Character() const {
        Infrastructure::Level* level = manager->CurrentLevel();
        Infrastructure::PlayerSpawner* playerSpawner = level ? level->GetPlayerSpawner() : nullptr;
        return playerSpawner ? dynamic_cast<LevelOwner*>(playerSpawner->PetOwnerComponent()) : nullptr;
    }

    // Returns Refs rather than raw pointers: a Ref turns false once its pet is destroyed, which
    // the test relies on after the restart.
    std::vector<Engine::Ref<Pet>> TeamPets() const {
        std::vector<Engine::Ref<Pet>> pets;
        for (const auto& entry : collection->TeamPets()) pets.emplace_back(entry.SpawnedPet);
        return pets;
    }

    // A failed ASSERT in here ends just this helper, not the test that called it.
    void ExpectTeamBeside(const LevelOwner& character) {
        EXPECT_EQ(character.PetsCount(), 2);
        for (const Engine::Ref<Pet>& pet : TeamPets()) {
            ASSERT_TRUE(pet);
            EXPECT_EQ(pet->Owner(), &character);
            EXPECT_LT(Horizontal(pet->GetTransform().GetPosition(), character.OwnerPosition()), 5.0f);
        }
    }

    Infrastructure::LevelManagerController* controller = nullptr;
    Infrastructure::PrefabBasedLevelManager* manager = nullptr;
    Gameplay::Characters::PetSpawner* levelSpawner = nullptr;
};

TEST_F(PetCollectionLevelFlowTest, TheTeamFollowsTheCharacterOfEveryLevelLoad) {
    manager->LoadLevel(0);
    Seconds(0.5f);
    LevelOwner* first = Character();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(collection->TeamPets().Count(), 2);
    ExpectTeamBeside(*first);
    const auto firstPets = TeamPets();
    const PetRecord record = TeamRecords().front();
    // Changes the level in memory after the first load, without a save. The test later expects the
    // new pet to point at this same state object, not at a copy.
    record->State->Level = 4;

    // Clears the events but not the names, so R1 and R2 still mean the two start pets below.
    events.clear();
    manager->LoadLevel(0);   // a restart builds the level and its character anew
    Seconds(0.5f);
    LevelOwner* second = Character();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    for (const auto& pet : firstPets) EXPECT_FALSE(pet) << "the old level's pets are gone";
    ASSERT_EQ(collection->TeamPets().Count(), 2) << "the records stay; no second load";
    EXPECT_TRUE(collection->CollectionPets().empty());
    ExpectTeamBeside(*second);
    EXPECT_EQ(collection->TeamPets().PetOf(record)->State, record->State) << "the new pet shares the record's state";
    // Two updates and no "+team" or "-team" show that the records kept their places while the pets
    // under them were replaced.
    EXPECT_EQ(events, (std::vector<std::string>{"updated R1", "updated R2"}));
    // A count of 4 here would mean that the spawner still lists the two pets of the old level.
    EXPECT_EQ(levelSpawner->SpawnedPets().size(), 2u);
}

} // namespace
} // namespace CollectionTesting
