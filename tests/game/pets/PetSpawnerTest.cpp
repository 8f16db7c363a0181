/*
 * Spawns pets through a spawner in a simulated scene and checks the record that spawner and owner
 * share: when it appears, when its leash goes and when the spawn and despawn events fire. Each
 * test bakes the ground first, then spawns, acts and inspects. Bookkeeping such as the owner's pet
 * count is read straight after a call, while the checks that objects are really gone come after
 * stepping some frames, because destruction takes effect later than the request for it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/rope/Rope.h"
#include "game/player/characters/Health.h"
#include "game/pets/behaviours/PetBehaviorKind.h"
#include "tests/game/pets/PetScene.h"

using Engine::Vector3;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetBehaviorKind;
using Gameplay::Characters::PetInfoPtr;
using Gameplay::Characters::PetState;
using Gameplay::Characters::RopeLeash;
using Infrastructure::PetStage;
using Infrastructure::PetType;
using PetTesting::PetScene;

namespace {

using SpawnerTest = PetScene;

} // namespace

TEST_F(SpawnerTest, ASpawnedPetAppearsOnALeashBesideItsOwner) {
    ASSERT_TRUE(Bake());
    int spawned = 0;
    spawner->OnPetSpawn.Subscribe([&](const PetInfoPtr&) { ++spawned; });
    // Created here and handed in as a shared pointer, so the test can compare addresses and prove
    // that the pet did not take a copy. The 3 is the level the health check below passes to
    // GetHealth.
    auto state = std::make_shared<PetState>(PetState{3});
    Pet& pet = Spawn(PetType::Doberman, PetStage::Ultra, std::nullopt, state);

    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(pet.State.get(), state.get()) << "the collection's state is the pet's own";
    EXPECT_EQ(pet.Type(), PetType::Doberman);
    EXPECT_EQ(pet.CurrentStage(), PetStage::Ultra);
    EXPECT_FLOAT_EQ(pet.GetHealth()->CurrentHealth(), pet.Settings().GetHealth(3, PetStage::Ultra));
    EXPECT_EQ(KindOf(pet), PetBehaviorKind::Follow) << "appearing hands over at once";
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(owner->PetsCount(), 1);
    const PetInfoPtr& info = owner->Pets().front();
    EXPECT_EQ(info, spawner->SpawnedPets().front()) << "the owner and the spawner share one record";
    EXPECT_EQ(info->GetPet(), &pet);
    // The pet's rope point, not its centre, is StartDistanceToOwner from the owner's rope point.
    EXPECT_NEAR(Horizontal(pet.RopePoint().GetPosition(), owner->RopePoint().GetPosition()),
                pet.StageData().StartDistanceToOwner(), 0.05f);

    RopeLeash* leash = info->GetRopeLeash();
    ASSERT_NE(leash, nullptr);
    // Stepping gives the rope time to be built and to settle. The owner's end must then match its
    // rope point almost exactly, while the pet's end may trail by up to 0.1.
    Seconds(0.2f);
    const Engine::Rope& rope = *leash->GetRope();
    ASSERT_TRUE(rope.IsBuilt());
    EXPECT_LT(Engine::Distance(rope.Positions().front(), owner->RopePoint().GetPosition()), 1e-3f);
    EXPECT_LT(Engine::Distance(rope.Positions().back(), pet.RopePoint().GetPosition()), 0.1f);
}

TEST_F(SpawnerTest, NoPetWithoutACatalogueEntryOrAnOwner) {
    ASSERT_TRUE(Bake());
    Engine::ScopedLogCapture log;
    // Swapping in empty prefab data makes the lookup for any breed and stage fail. The log capture
    // is opened first so that the complaint from TrySpawn lands in it.
    world.FindFirstObjectOfType<Gameplay::Providers::PrefabProvider>()->SetPrefabData(
        std::make_shared<const Gameplay::Providers::PrefabData>());
    Pet* pet = nullptr;
    EXPECT_FALSE(spawner->TrySpawn(PetType::GermanShepherd, PetStage::Small, pet, std::nullopt, nullptr));
    EXPECT_EQ(pet, nullptr);
    EXPECT_TRUE(log.Contains("Check Pet Prefab Data GermanShepherd Small"));

    auto& lonely = world.CreateObject("LonelySpawner").AddComponent<Gameplay::Characters::PetSpawner>();
    EXPECT_FALSE(lonely.TrySpawn(PetType::GermanShepherd, PetStage::Small, pet, std::nullopt, nullptr));
    EXPECT_EQ(owner->PetsCount(), 0);
    EXPECT_TRUE(world.FindObjectsOfType<Pet>().empty());
}

TEST_F(SpawnerTest, ADyingPetLosesItsLeashAtOnceAndIsRemovedWhenItsDeathEnds) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    Seconds(0.5f);
    // Copies the shared pointer instead of binding a reference to the list's element. The owner
    // drops the record when the death ends, and a reference would dangle in the checks that
    // follow.
    const PetInfoPtr info = owner->Pets().front();
    RopeLeash* leash = info->GetRopeLeash();
    ASSERT_NE(leash, nullptr);
    // These handles turn false once their object is destroyed, so they can still be asked
    // afterwards; the raw leash pointer could not.
    const Engine::Ref<Engine::SceneObject> leashObject(leash->GetSceneObject());
    const Engine::Ref<Engine::SceneObject> petObject(pet.GetSceneObject());
    int despawned = 0;
    // A despawn of any other record adds 100, so a final count of 1 can only mean one event for
    // this very record: two for it would give 2, one stray gives 100.
    spawner->OnPetDespawn.Subscribe([&](const PetInfoPtr& gone) { despawned += gone == info ? 1 : 100; });

    pet.TakeDamage(10000.0f);
    EXPECT_FALSE(leashObject->IsActiveSelf()) << "hidden the moment the health empties";
    EXPECT_EQ(info->GetRopeLeash(), nullptr);
    owner->PetAtMaxLength(pet, true);   // a leash operation on a dying pet does nothing
    EXPECT_EQ(owner->PetsCount(), 1) << "the pet stays the owner's while it dies";

    Frames(2);
    EXPECT_FALSE(leashObject) << "destroyed shortly after";
    ASSERT_TRUE(petObject);
    EXPECT_EQ(KindOf(pet), PetBehaviorKind::Death);
    // The two waits bracket the end of the death: the pet still exists roughly 0.3 s after the
    // blow and is gone by roughly 0.6 s.
    Seconds(0.3f);
    ASSERT_TRUE(petObject) << "still spinning and shrinking";
    EXPECT_EQ(despawned, 0);
    Seconds(0.3f);
    EXPECT_FALSE(petObject);
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(owner->PetsCount(), 0);
    EXPECT_EQ(owner->loseAllPets, 1);
    EXPECT_TRUE(spawner->SpawnedPets().empty());
}

TEST_F(SpawnerTest, DespawningTheLastPetTellsTheOwnerBeforeThePetGoes) {
    ASSERT_TRUE(Bake());
    Pet& first = Spawn();
    Pet& second = Spawn(PetType::JackRussellTerrier, PetStage::Small);
    spawner->Despawn(first);
    // One pet is still held here, so the loss must not be reported yet; only the second despawn
    // empties the owner's list.
    EXPECT_EQ(owner->loseAllPets, 0);
    spawner->Despawn(second);
    EXPECT_EQ(owner->loseAllPets, 1);
    EXPECT_TRUE(owner->lastPetAliveAtLoss);
    Frames(2);
    EXPECT_TRUE(world.FindObjectsOfType<Pet>().empty());
    EXPECT_TRUE(world.FindObjectsOfType<RopeLeash>(true).empty());
}

TEST_F(SpawnerTest, DespawningAPetItDoesNotHoldDoesNothing) {
    ASSERT_TRUE(Bake());
    Pet& held = Spawn();
    auto& otherSpawner = world.CreateObject("OtherSpawner").AddComponent<Gameplay::Characters::PetSpawner>();
    // Giving both spawners the same owner makes the case strict: a spawner that went by the
    // owner's list instead of its own would remove the pet.
    otherSpawner.SetPetOwner(*owner);
    int despawned = 0;
    otherSpawner.OnPetDespawn.Subscribe([&](const PetInfoPtr&) { ++despawned; });
    otherSpawner.Despawn(held);
    // An empty record must be ignored as well, without raising the event.
    otherSpawner.Despawn(PetInfoPtr());
    EXPECT_EQ(despawned, 0);
    EXPECT_EQ(owner->PetsCount(), 1);
    Frames(1);
    EXPECT_EQ(world.FindObjectsOfType<Pet>().size(), 1u);
}

TEST_F(SpawnerTest, ClearAllPetsRemovesEveryPetAndLeash) {
    ASSERT_TRUE(Bake());
    // Walking the enum covers a newly added breed without touching the test. However many pets go,
    // the owner hears of the loss once.
    for (const auto& type : Infrastructure::EnumMembers<PetType>()) Spawn(type.value, PetStage::Small);
    Seconds(0.2f);
    spawner->ClearAllPets();
    EXPECT_EQ(owner->PetsCount(), 0);
    EXPECT_EQ(owner->loseAllPets, 1);
    Frames(2);
    EXPECT_TRUE(world.FindObjectsOfType<Pet>(true).empty());
    EXPECT_TRUE(world.FindObjectsOfType<RopeLeash>(true).empty());
}

TEST_F(SpawnerTest, AStrainingPetsLeashIsNearlyInextensibleUntilItStops) {
    ASSERT_TRUE(Bake());
    Pet& pet = Spawn();
    RopeLeash& leash = *owner->Pets().front()->GetRopeLeash();
    // Read before the strain begins, because both the default and the value restored at the end
    // are compared with it.
    const float rested = leash.GetRope()->GetStretchingScale();
    EXPECT_FLOAT_EQ(leash.DefaultStretching(), rested);
    owner->PetAtMaxLength(pet, true);
    EXPECT_FLOAT_EQ(leash.GetRope()->GetStretchingScale(), RopeLeash::kZeroStretching);
    owner->PetAtMaxLength(pet, false);
    EXPECT_FLOAT_EQ(leash.GetRope()->GetStretchingScale(), rested);
}
