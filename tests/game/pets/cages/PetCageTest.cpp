// The pet cage in a small scene: filling and leaving early, the opening's order (hop, camera show, burst,
// the pet joining once the camera is back, the shrink), the stored opened flag across a restart, and the
// cage's authored parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CageScene.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/PetAnimatorParameters.h"
#include "game/pets/cages/CaptivePet.h"
#include "game/player/camera/CameraProvider.h"
#include "game/player/camera/CameraRig.h"
#include "game/player/input/TouchInput.h"
#include "game/widgets/ProgressBar.h"

namespace {

using namespace CageTesting;
using Engine::Vector3;
using Gameplay::Characters::CaptivePet;
using Gameplay::Characters::PetCage;
using Gameplay::Characters::PetSpawnData;
using Gameplay::Providers::CameraProvider;
using Infrastructure::PetStage;
using Infrastructure::PetType;

// Save index 3 ties each cage built from this text to the same stored flag, "PET CAGE 3", so
// adding it again after a restart meets what the first one stored.
constexpr const char* kDoberman = R"({"saveIndex": 3, "petType": "Doberman", "petStage": "Small"})";
constexpr const char* kSavedPetsKey = "PlayerSavedPets";
// Far enough from a cage at the origin for a second one to stand beside it. Adding kOwnerStart
// gives (6, 0, -1.5), the same place in front of the shifted cage.
constexpr Vector3 kAside{6.0f, 0.0f, 0.0f};

// Reads the bool from the animator itself, so a test can tell the pet's own pleading state from
// what the animation was really given.
bool SalvationOf(const CaptivePet& pet) {
    return pet.GetPetAnimator()->GetAnimator()->GetBool(Gameplay::Characters::PetAnimatorParameters::kSalvation);
}

// Drops the height, so a hop or a pet standing slightly above the ground does not count as
// distance.
float FlatDistance(Vector3 a, Vector3 b) { return Engine::Distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z)); }

TEST(PetCage, ACagePlacedInTheLevelShowsItsPetStandingBehindItsBars) {
    CageScene scene;
    PetCage& cage = scene.AddCage(kDoberman, Vector3(2.0f, 0.0f, 3.0f));
    // The captive is looked up only after a frame has been stepped; the assertion below stops the
    // test before a null pointer is dereferenced.
    scene.Frames(1);
    ASSERT_NE(cage.GetCaptivePet(), nullptr);
    const CaptivePet& pet = *cage.GetCaptivePet();
    EXPECT_EQ(pet.SpawnData().Type(), PetType::Doberman);
    EXPECT_EQ(pet.SpawnData().Stage(), PetStage::Small);
    EXPECT_EQ(pet.GetSceneObject().GetName(), "Captive Pet Doberman Small");
    EXPECT_LT(FlatDistance(pet.GetTransform().GetPosition(), Vector3(2.0f, 0.0f, 3.0f)), 1e-4f);
    EXPECT_FALSE(pet.IsPleading());
    EXPECT_TRUE(cage.IsSavable());
    EXPECT_EQ(cage.SaveIndex(), 3);
    // Loose bars wait still and passable; the solid collider keeps the player out.
    ASSERT_FALSE(cage.CageParts().empty());
    // The assertion on an empty list comes first because this loop would pass without checking
    // anything if the cage had no parts.
    for (const auto& part : cage.CageParts()) {
        EXPECT_TRUE(part.GetRigidbody()->IsKinematic());
        EXPECT_FALSE(part.GetCollider()->IsEnabled());
    }
    EXPECT_EQ(cage.GetProgressBar()->Ratio(), 0.0f);
}

TEST(PetCage, LeavingJustBeforeTheBarIsFullResetsItAndTheFullTimeIsNeededAgain) {
    CageScene scene;
    PetCage& cage = scene.AddCage(kDoberman);
    scene.Frames(1);
    CaptivePet& pet = *cage.GetCaptivePet();
    const Vector3 rest = pet.GetTransform().GetPosition();

    scene.Enter(cage);
    // 2.9 s is 174 frames of a 3 s fill, so the ratio should be about 0.967. The tolerance of 0.02
    // allows roughly three frames of difference.
    scene.Seconds(2.9f);
    EXPECT_TRUE(cage.IsFilling());
    EXPECT_NEAR(cage.GetProgressBar()->Ratio(), 2.9f / 3.0f, 0.02f);
    EXPECT_TRUE(pet.IsPleading());
    EXPECT_TRUE(SalvationOf(pet));

    // Called directly on the cage, so the callback that Enter passed in does not run and `ends`
    // stays 0.
    cage.EndFill();
    EXPECT_FALSE(cage.IsFilling());
    EXPECT_EQ(cage.GetProgressBar()->Ratio(), 0.0f);
    EXPECT_FALSE(pet.IsPleading());
    EXPECT_FALSE(SalvationOf(pet));
    // 2.9 s and 0.5 s make 3.4 s, past the full fill time, so a fill still running after the exit
    // would have moved the pet by now.
    scene.Seconds(0.5f);
    EXPECT_EQ(pet.GetTransform().GetPosition(), rest);   // nothing carried on in the background

    // Back in: the pet hops out only after the whole fill time again.
    scene.Enter(cage);
    // Measures the time to the first change of position. Had the earlier 2.9 s been kept, this
    // would give about 0.1 s; a pet that never moves gives -1, which fails the check as well.
    const double hop = scene.Until([&] { return pet.GetTransform().GetPosition() != rest; }, 5.0f);
    EXPECT_NEAR(hop, 3.0, 3.0 * kFrame);
    EXPECT_EQ(scene.ends, 0);
}

TEST(PetCage, TheOwnerAndThePetTurnToFaceEachOtherWhileFilling) {
    CageScene scene;
    PetCage& cage = scene.AddCage(kDoberman);
    scene.Frames(1);
    // Moved from the default spot in front of the bars, so that facing each other takes a real
    // turn. The 2 s below stay under the 3 s fill, so the pet has not hopped yet.
    scene.owner->GetTransform().SetPosition(Vector3(-1.5f, 0.0f, 0.0f));   // at the pet's left
    CaptivePet& pet = *cage.GetCaptivePet();
    scene.Enter(cage);
    scene.Seconds(2.0f);
    const Vector3 toOwner = Engine::Normalized(scene.owner->GetTransform().GetPosition() - pet.GetTransform().GetPosition());
    // A dot product of 0.95 allows an angle of about 18 degrees, so the turn may still be easing
    // in. The owner is checked against the opposite direction.
    EXPECT_GT(glm::dot(pet.GetTransform().Forward(), toOwner), 0.95f);
    EXPECT_GT(glm::dot(scene.owner->GetTransform().Forward(), -toOwner), 0.95f);
}

TEST(PetCage, TheOpeningShowsThePetBurstsTheBarsAndAddsThePetOnlyOnceTheCameraIsBack) {
    CageScene scene;
    // Needed because Capture dereferences the camera brain, and the test compares its active
    // camera with the rig's pet and player cameras.
    Gameplay::Providers::CameraRig::Build(*scene.world, Gameplay::Providers::CameraRig::Settings::Load());
    // Must be set before AddCage, which hands these settings to the template when it builds the
    // cage.
    scene.cageSettings.cage.blockControl = true;
    PetCage& cage = scene.AddCage(kDoberman);
    scene.Frames(1);
    const Vector3 ownerPosition = scene.owner->GetTransform().GetPosition();
    const Vector3 cageCentre = cage.GetTransform().GetPosition();

    // The defaults are the failing values: a moment that is never captured keeps a negative time,
    // no camera view and active control, so the checks below cannot pass by accident.
    struct Moment {
        double time = -1.0;
        bool petView = false;
        bool playerView = false;
        bool controlActive = true;
    };
    Moment burst;
    Moment added;
    // Runs inside the event handlers, so it records camera and control as they are at that very
    // moment and not at the end of the frame.
    const auto Capture = [&](Moment& moment) {
        moment.time = scene.Now();
        moment.petView = CameraProvider::Brain()->ActiveCamera() == CameraProvider::PetTarget();
        moment.playerView = CameraProvider::Brain()->ActiveCamera() == CameraProvider::Player();
        moment.controlActive = Infrastructure::TouchInput::Active();
    };
    // OnOpen is shared by all cages, hence the comparison with this one. The handler refers to
    // locals of this test, so it is unsubscribed before they go out of scope.
    const Engine::EventToken onOpen = PetCage::OnOpen.Subscribe([&](PetCage& opened) {
        if (&opened == &cage) Capture(burst);
    });
    scene.collection->OnPetAddedToCollection.Subscribe([&](const auto&) { Capture(added); });
    int completions = 0;
    cage.OnOpenComplete.Subscribe([&](PetCage&) { ++completions; });

    const double start = scene.Now();
    scene.Enter(cage);
    scene.Seconds(3.0f + PetCage::kHopTime + 0.1f);
    // The pet hopped out to a unit from the player, towards the cage, and the show looks at it.
    const CaptivePet& pet = *cage.GetCaptivePet();
    EXPECT_NEAR(FlatDistance(pet.GetTransform().GetPosition(), ownerPosition), 1.0f, 1e-3f);
    // A distance of 1 alone would also fit a landing behind the player. With the owner at z -1.5
    // and the cage at 0, a hop straight towards the cage ends at z -0.5, which is 0.5 from the
    // cage against the owner's 1.5.
    EXPECT_LT(FlatDistance(pet.GetTransform().GetPosition(), cageCentre), FlatDistance(ownerPosition, cageCentre));
    EXPECT_NEAR(FlatDistance(cage.ShowTargetPoint()->GetPosition(), ownerPosition), 1.0f, 1e-3f);
    EXPECT_FALSE(Infrastructure::TouchInput::Active());

    scene.Until([&] { return cage.Opened(); }, 5.0f);
    PetCage::OnOpen.Unsubscribe(onOpen);
    ASSERT_GE(burst.time, 0.0);
    // 3 s of filling and 1 s of show before the burst, within three frames (0.05 s).
    EXPECT_NEAR(burst.time - start, 4.0, 3.0 * kFrame);
    EXPECT_TRUE(burst.petView);
    EXPECT_FALSE(burst.controlActive);
    ASSERT_GE(added.time, 0.0);
    // At least a second must lie between burst and joining. The half frame absorbs rounding in the
    // summed time, yet a pet added one whole frame early still fails.
    EXPECT_GE(added.time - burst.time, 1.0 - 0.5 * kFrame);
    EXPECT_TRUE(added.playerView);
    EXPECT_FALSE(added.controlActive);   // handed back only once the pet is out
    EXPECT_TRUE(Infrastructure::TouchInput::Active());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene.ends, 1);
    EXPECT_EQ(scene.collection->AllPetsCount(), 1);
    EXPECT_EQ(scene.collection->CollectionPets().front()->Type, PetType::Doberman);
}

TEST(PetCage, AShowHeldForTheNewPetWindowWaitsOnThePetUntilTheWindowLetsItGo) {
    CageScene scene;
    Gameplay::Providers::CameraRig::Build(*scene.world, Gameplay::Providers::CameraRig::Settings::Load());
    PetCage& cage = scene.AddCage(kDoberman);
    scene.Frames(1);
    // As the window manager does: it shows its window and holds the show.
    const Engine::EventToken onOpen = PetCage::OnOpen.Subscribe([](PetCage& opened) { opened.WaitForOpenProcess(); });
    scene.Enter(cage);
    scene.Seconds(3.0f + PetCage::kHopTime + 1.0f + 0.2f);   // filled, hopped and burst
    ASSERT_TRUE(cage.IsWaitingForOpenProcess());
    // Long enough to prove the hold: in the test above an unheld show finishes within 5 s counted
    // from an earlier point, before the burst.
    scene.Seconds(5.0f);
    EXPECT_FALSE(cage.Opened());
    EXPECT_EQ(scene.collection->AllPetsCount(), 0) << "the pet joins only once the window is closed";
    EXPECT_EQ(CameraProvider::Brain()->ActiveCamera(), CameraProvider::PetTarget()) << "the camera stays on the pet";

    // Setting this flag is what ends the wait; the rest of the show then runs by itself and has to
    // finish within 3 s.
    cage.OpenProcessComplete = true;
    scene.Until([&] { return cage.Opened(); }, 3.0f);
    PetCage::OnOpen.Unsubscribe(onOpen);
    EXPECT_TRUE(cage.Opened());
    EXPECT_EQ(scene.collection->AllPetsCount(), 1);
}

TEST(PetCage, ACageGoneInTheMiddleOfItsShowHandsTheJoystickBack) {
    CageScene scene;
    scene.cageSettings.cage.blockControl = true;
    PetCage& cage = scene.AddCage(kDoberman);
    scene.Frames(1);
    scene.Enter(cage);
    // Between the full bar at 3 s and the burst at about 4 s, so the show is running and holds the
    // control.
    scene.Seconds(3.5f);
    ASSERT_FALSE(Infrastructure::TouchInput::Active());
    // The control state is static and outlives the cage, so the cage has to give it back while
    // being destroyed; otherwise the player would be left without input.
    scene.world->Destroy(cage.GetSceneObject());
    scene.Frames(1);
    EXPECT_TRUE(Infrastructure::TouchInput::Active());
}

TEST(PetCage, TheBurstThrowsTheBarsOutAndTheOpenedCageShrinksAway) {
    CageScene scene;
    PetCage& cage = scene.AddCage(kDoberman);
    scene.Frames(1);
    // Looked up by name while the scene has a single cage, so the name is unambiguous, and kept as
    // a reference to check the object after it is switched off.
    Engine::SceneObject& bars = *scene.world->FindObjectByName("Bars");
    // The blast's centre: the captive's feet.
    const Vector3 centre = cage.GetCaptivePet()->GetTransform().GetParent()->GetPosition();
    // Stored in the order of CageParts(); the loop after the burst compares by the same index, so
    // that order must not change in between.
    std::vector<float> before;
    for (const auto& part : cage.CageParts()) before.push_back(Engine::Distance(part.GetRigidbody()->GetPosition(), centre));

    // Shows that the handler really ran. Without it, a burst that never came would skip the
    // expectations inside and go unnoticed.
    bool checked = false;
    const Engine::EventToken onOpen = PetCage::OnOpen.Subscribe([&](PetCage& opened) {
        if (&opened != &cage) return;
        checked = true;
        // The solid bars go with their own object; the cage and its trigger stay.
        EXPECT_FALSE(bars.IsActiveSelf());
        EXPECT_TRUE(cage.GetSceneObject().IsActiveInHierarchy());
        for (const auto& part : cage.CageParts()) {
            EXPECT_FALSE(part.GetRigidbody()->IsKinematic());
            EXPECT_TRUE(part.GetCollider()->IsEnabled());
        }
    });
    scene.Enter(cage);
    scene.Until([&] { return checked; }, 6.0f);
    PetCage::OnOpen.Unsubscribe(onOpen);
    ASSERT_TRUE(checked);
    scene.Seconds(0.5f);
    int thrownOut = 0;
    for (size_t i = 0; i < cage.CageParts().size(); ++i) {
        // Compared with the part's own starting distance: a bar that began 0.8 from the centre has
        // to be beyond 1.1 half a second later. Movement along the circle or towards the centre
        // does not count.
        if (Engine::Distance(cage.CageParts()[i].GetRigidbody()->GetPosition(), centre) > before[i] + 0.3f) ++thrownOut;
    }
    EXPECT_EQ(thrownOut, static_cast<int>(cage.CageParts().size()));

    scene.Until([&] { return cage.Opened(); }, 5.0f);
    EXPECT_EQ(cage.GetCaptivePet(), nullptr);
    // The Ref turns false once the object is destroyed, which makes it the way to watch for the
    // end; the plain `cage` reference must not be used after that.
    Engine::Ref<Engine::SceneObject> cageObject(&cage.GetSceneObject());
    // Copied, because the scale time is still needed after the cage is gone.
    const PetCage::Settings settings = cage.GetSettings();
    scene.Seconds(settings.destroyDelay - 0.1f);
    ASSERT_TRUE(cageObject);
    EXPECT_NEAR(cageObject->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
    // The wait above stopped 0.1 s before the delay ran out, with the cage still at full scale, so
    // what remains is that 0.1 s and the whole shrink.
    const double gone = scene.Until([&] { return !cageObject; }, 2.0f);
    EXPECT_NEAR(gone, 0.1 + settings.scaleTime, 3.0 * kFrame);
}

TEST(PetCage, AFreedPetIsNotFreedAgain) {
    CageScene scene;
    PetCage& cage = scene.AddCage(kDoberman);
    scene.OpenFully(cage);
    ASSERT_TRUE(cage.Opened());
    // The opened cage still exists here, since its removal waits for the destroy delay. StartFill
    // has to refuse; the 4 s that follow would cover a complete 3 s fill.
    scene.Enter(cage);
    EXPECT_FALSE(cage.IsFilling());
    scene.Seconds(4.0f);
    EXPECT_EQ(scene.collection->AllPetsCount(), 1);
    EXPECT_EQ(scene.ends, 1);
}

TEST(PetCage, ReenteringWhileTheShowRunsStartsNoSecondOpening) {
    CageScene scene;
    PetCage& cage = scene.AddCage(kDoberman);
    scene.Frames(1);
    int bursts = 0;
    // The comparison binds before the +=, so this adds 1 for this cage and 0 for another.
    const Engine::EventToken onOpen = PetCage::OnOpen.Subscribe([&](PetCage& opened) { bursts += &opened == &cage; });
    scene.Enter(cage);
    // 0.2 s after the bar is full and before the burst, so leaving and entering again falls into
    // the running show, which must neither stop nor start over.
    scene.Seconds(3.2f);
    cage.EndFill();
    scene.Enter(cage);
    scene.Until([&] { return cage.Opened(); }, 8.0f);
    // Leaves time for a wrongly started second opening to show itself: begun at 3.2 s, it would
    // burst about 4 s later, at 7.2 s.
    scene.Seconds(3.0f);
    PetCage::OnOpen.Unsubscribe(onOpen);
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(scene.collection->AllPetsCount(), 1);
}

TEST(PetCage, TheOpenedFlagIsInTheStoreBeforeThePetAndBothReachTheDiskInOneFlush) {
    CageScene scene;
    PetCage& cage = scene.AddCage(kDoberman);
    const std::string flagKey = "BoolDataValue " + PetCage::SaveKey(3);
    // The literal pins the stored name. With a different key, flags already saved would no longer
    // be found and opened cages would come back.
    EXPECT_EQ(flagKey, "BoolDataValue PET CAGE 3");
    // -1 stands for both a handler that never ran and a missing key, so neither can be mistaken
    // for a stored 0 or 1.
    int flagWhenAdded = -1;
    scene.collection->OnPetAddedToCollection.Subscribe(
        [&](const auto&) { flagWhenAdded = Engine::PlayerPrefs::GetInt(flagKey, -1); });
    scene.OpenFully(cage);
    ASSERT_TRUE(cage.Opened());
    EXPECT_EQ(flagWhenAdded, 1);

    // The one flush of this test. The flag and the pets are then read from the disk copy, not from
    // the values in memory.
    EXPECT_TRUE(scene.store.FlushAtFrameEnd());
    const auto disk = scene.store.OpenOnDisk();
    EXPECT_EQ(disk->GetInt(flagKey, 0), 1);
    ASSERT_TRUE(disk->HasKey(kSavedPetsKey));
    // What a kill now leaves: the next start finds both the flag and the pet.
    scene.Restart();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(flagKey, 0), 1);
    // Restart built a new world, so `collection` now points to a new, empty one that is filled
    // from the store here; the `cage` reference from before the restart is no longer valid.
    scene.collection->Load();
    ASSERT_EQ(scene.collection->AllPetsCount(), 1);
}

TEST(PetCage, AnOpenedCageIsGoneAfterARestartAndARewardCageIsNeverStored) {
    CageScene scene;
    PetCage& placed = scene.AddCage(kDoberman);
    PetCage& reward = scene.AddRewardCage(PetSpawnData(PetType::JackRussellTerrier, PetStage::Ultra, {}), kAside);
    EXPECT_FALSE(reward.IsSavable());
    scene.OpenFully(placed);
    // Keeps the owner's usual offset, now in front of the reward cage.
    scene.owner->GetTransform().SetPosition(kAside + kOwnerStart);
    scene.Enter(reward);
    scene.Until([&] { return reward.Opened(); }, 10.0f);
    ASSERT_TRUE(reward.Opened());
    EXPECT_EQ(scene.collection->AllPetsCount(), 2);
    EXPECT_FALSE(scene.store->HasKey("BoolDataValue " + PetCage::SaveKey(reward.SaveIndex())));

    // Restart does not flush by itself, so without this the opened flag might not survive into the
    // new world.
    scene.store.FlushAtFrameEnd();
    scene.Restart();
    // Held by Ref because this cage is expected to vanish. The next one has index 4 and must stay,
    // which shows that the flag counts per index; the reward cage must return with its pet
    // although it was opened before.
    Engine::Ref<PetCage> opened(&scene.AddCage(kDoberman));
    Engine::Ref<PetCage> other(&scene.AddCage(R"({"saveIndex": 4, "petType": "Doberman"})", -kAside));
    Engine::Ref<PetCage> again(&scene.AddRewardCage(PetSpawnData(PetType::JackRussellTerrier, PetStage::Ultra, {}), kAside));
    scene.Frames(2);
    EXPECT_FALSE(opened);
    ASSERT_TRUE(other);
    EXPECT_NE(other->GetCaptivePet(), nullptr);
    ASSERT_TRUE(again);
    EXPECT_NE(again->GetCaptivePet(), nullptr);
}

TEST(PetCage, ACageWhosePetHasNoCatalogueEntryIsRemovedAtItsFirstFrame) {
    CageScene::Options options;
    // A non-empty text replaces the shipped catalogue, and it has to be passed to the constructor
    // because the world is built there. Its one entry covers the small Doberman and leaves out the
    // Ultra stage.
    options.catalogue = R"({"petPrefabs": [{"type": "Doberman", "stage": "Small", "prefab": "Pet Doberman Small",
                                            "captivePrefab": "Captive Pet Doberman Small"}]})";
    CageScene scene(options);
    Engine::Ref<PetCage> missing(&scene.AddCage(R"({"saveIndex": 1, "petType": "Doberman", "petStage": "Ultra"})"));
    // Leaves out petStage, so this cage survives only if the missing field is read as Small, the
    // one stage in the catalogue.
    Engine::Ref<PetCage> present(&scene.AddCage(R"({"saveIndex": 2, "petType": "Doberman"})", Vector3(5.0f, 0.0f, 0.0f)));
    scene.Frames(2);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(present);
    EXPECT_TRUE(scene.logs.Contains("Check Pet Prefab Data Doberman Ultra"));
}

TEST(PetCage, WithoutACollectionTheOpeningRunsAndSaysThePetWasNotAdded) {
    CageScene::Options options;
    // Leaves `scene.collection` null, so this test must not touch it. The owner still has to be
    // released, which is why `ends` is checked along with the log.
    options.collection = false;
    CageScene scene(options);
    PetCage& cage = scene.AddCage(kDoberman);
    scene.OpenFully(cage);
    EXPECT_TRUE(cage.Opened());
    EXPECT_EQ(scene.ends, 1);
    EXPECT_TRUE(scene.logs.Contains("[PetCage] No pet collection"));
}

TEST(PetCage, TheLevelParametersAreReadStrictly) {
    CageScene scene;
    struct FaultCase {
        const char* parameters;
        const char* expected;
    };
    // Each text has one fault, and the expected part starts with the path of the field at fault.
    // For the enumerations only the start of the message is compared, so the list of allowed names
    // may grow.
    constexpr FaultCase kFaults[] = {
        {R"({"petType": "Doberman"})", "/saveIndex: missing required field"},
        {R"({"saveIndex": -1})", "/saveIndex: expected an integer from 0 to 100000, found -1"},
        {R"({"saveIndex": 1, "petKind": "Doberman"})", "/petKind: unknown field"},
        {R"({"saveIndex": 1, "petType": "Poodle"})", "/petType: expected one of"},
        {R"({"saveIndex": 1, "petStage": 7})", "/petStage: expected one of"},
    };
    for (const auto [parameters, expected] : kFaults) {
        // Stays empty when nothing is thrown; both searches below then find nothing, and the case
        // fails.
        std::string fault;
        try {
            scene.AddCage(parameters);
        } catch (const Engine::AuthoringError& error) {
            fault = error.what();
        }
        EXPECT_NE(fault.find("test_level.json"), std::string::npos) << parameters;
        EXPECT_NE(fault.find(expected), std::string::npos) << parameters << " gave: " << fault;
    }
    // Added to the same world after the five failed builds, so it also shows that a rejected cage
    // does not keep the next one from being built.
    PetCage& cage = scene.AddCage(R"({"saveIndex": 7, "petType": "JackRussellTerrier", "petStage": "Default",
                                      "petState": {"level": 2}})");
    EXPECT_EQ(cage.SaveIndex(), 7);
    EXPECT_EQ(cage.GetPetSpawnData().Type(), PetType::JackRussellTerrier);
    EXPECT_EQ(cage.GetPetSpawnData().Stage(), PetStage::Default);
    EXPECT_EQ(cage.GetPetSpawnData().State().Level, 2);
}

} // namespace
