// The pet owner's own trigger against cages: standing in one fills it, leaving or losing the last pet
// stops the fill, and the opening lets go of the owner as if the character had walked out.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/SphereCollider.h"
#include "game/pets/PetInfo.h"
#include "tests/game/pets/cages/CageScene.h"

namespace {

using Gameplay::Characters::PetCage;
using Gameplay::Characters::PetInfo;

constexpr const char* kCage = R"({"saveIndex": 7, "petType": "Doberman", "petStage": "Small"})";

// The tests hand this collider straight to the owner's trigger callbacks, so nobody has to walk
// and the moment of entering and leaving is exact.
Engine::Collider& TriggerOf(PetCage& cage) { return *cage.GetSceneObject().GetComponent<Engine::SphereCollider>(); }

TEST(PetOwnerCage, StandingInACageFillsItAndWalkingOutStopsIt) {
    CageTesting::CageScene scene;
    PetCage& cage = scene.AddCage(kCage);
    scene.Frames(1);

    Engine::SceneObject& stranger = scene.world->CreateObject("Stranger");
    scene.owner->OnTriggerEnter(stranger.AddComponent<Engine::SphereCollider>());
    EXPECT_EQ(scene.owner->CurrentPetCage(), nullptr) << "a trigger without a cage is not a cage";

    scene.owner->OnTriggerEnter(TriggerOf(cage));
    EXPECT_EQ(scene.owner->CurrentPetCage(), &cage);
    EXPECT_TRUE(cage.IsFilling());
    // One second is less than the three that the opening takes at least, so the owner leaves a
    // cage that is still filling.
    scene.Seconds(1.0f);
    scene.owner->OnTriggerExit(TriggerOf(cage));
    EXPECT_FALSE(cage.IsFilling());
    EXPECT_EQ(scene.owner->CurrentPetCage(), nullptr);
}

TEST(PetOwnerCage, LosingTheLastPetWhileACageFillsStopsTheFill) {
    CageTesting::CageScene scene;
    PetCage& cage = scene.AddCage(kCage);
    int lost = 0;
    scene.owner->LoseAllPets.Subscribe([&] { ++lost; });
    // An empty PetInfo is enough: what matters is that the owner has one pet on the leash and then
    // none.
    const auto pet = std::make_shared<PetInfo>(nullptr, nullptr);
    scene.owner->AddNewPet(pet);
    scene.Frames(1);

    scene.owner->OnTriggerEnter(TriggerOf(cage));
    scene.Seconds(1.0f);
    // No trigger exit is reported here. The owner still stands in the cage, so the fill can stop
    // only because the last pet is gone.
    scene.owner->RemovePet(pet);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(cage.IsFilling());
    scene.Seconds(3.0f);
    EXPECT_FALSE(cage.Opened()) << "the bar does not go on filling on its own";
}

TEST(PetOwnerCage, TheOpeningLetsGoOfTheOwner) {
    CageTesting::CageScene scene;
    PetCage& cage = scene.AddCage(kCage);
    scene.Frames(1);

    scene.owner->OnTriggerEnter(TriggerOf(cage));
    // The lower bound makes a cage that opens in less than three seconds fail as well.
    ASSERT_GE(scene.Until([&] { return cage.Opened(); }, 10.0f), 3.0);
    // Again no exit was reported, so it is the opening that has to clear the owner's cage.
    EXPECT_EQ(scene.owner->CurrentPetCage(), nullptr);
    EXPECT_FALSE(cage.IsFilling());
    EXPECT_EQ(scene.collection->AllPetsCount(), 1);
}

} // namespace
