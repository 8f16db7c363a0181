// What completes each kind of tutorial target, and what it leaves behind: one table of cases, each
// starting its target, checking it waits, making its thing happen and checking it completes once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/JsonReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/economy/ResourceHandler.h"
#include "game/gates/LevelGates.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/owner/PetOwner.h"
#include "game/player/navigation/GpsArrow.h"
#include "game/tutorials/TutorialPlayerProvider.h"
#include "game/tutorials/TutorialSetup.h"
#include "game/tutorials/pointers/BlackoutDemonstrator.h"
#include "game/tutorials/pointers/HandUI.h"
#include "game/tutorials/pointers/ImageDemonstratorWithBlackout.h"
#include "game/tutorials/targets/AlienCounterTarget.h"
#include "game/tutorials/targets/ArrowTarget.h"
#include "game/tutorials/targets/BlackoutTarget.h"
#include "game/tutorials/targets/ButtonTarget.h"
#include "game/tutorials/targets/CameraTarget.h"
#include "game/tutorials/targets/CompleteTutorialTarget.h"
#include "game/tutorials/targets/GatesTarget.h"
#include "game/tutorials/targets/GpsArrowTarget.h"
#include "game/tutorials/targets/JoystickTarget.h"
#include "game/tutorials/targets/OpenCageTarget.h"
#include "game/tutorials/targets/ResourceTarget.h"
#include "game/tutorials/targets/TapTarget.h"
#include "game/tutorials/targets/TriggerTarget.h"
#include "game/tutorials/targets/WaitTarget.h"
#include "tests/game/tutorials/TutorialScene.h"

namespace {

using namespace TutorialTesting;
using namespace Gameplay::Tutorials;
using Engine::SceneObject;
using Engine::Vector3;
using Gameplay::Resources::ResourceHandler;
using Infrastructure::TouchInput;
using ResourceType = Infrastructure::Enums::ResourceType;

// Lists one entry for each of the three levels that maxLevel announces. The reader is strict, so
// keep the two in step when changing either.
std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> OwnerConfig() {
    return Gameplay::Characters::PetOwnerConfig::Read(Engine::JsonReader(
        Engine::Json::parse(R"({"maxLevel": 3, "petOwnerLevels": [{"experienceToNextLevel": 100}, {"experienceToNextLevel": 200}, {"experienceToNextLevel": 300}]})"),
        "owner.json", Engine::JsonReader::Mode::Strict));
}

// Adds what the targets need around them: the resource balances, an owner and the provider that
// leads to it. The balances are static and would otherwise carry over from one case to the next,
// so they are reset on both sides of a scene's life. The reset in the destructor runs before the
// store and the world of the base are torn down.
struct TargetScene : TutorialScene {
    TargetScene() { ResourceHandler::ResetEntries(); }
    ~TargetScene() { ResourceHandler::ResetEntries(); }

    template <typename T>
    T& Add(const char* name = "Step") {
        return world.CreateObject(name).AddComponent<T>();
    }

    // Made on first use, so cases that do not need an owner run without one. Later calls return
    // the same owner, which lets a case raise events on exactly the one its target listens to.
    Gameplay::Characters::PetOwner& Owner() {
        if (!_owner) {
            world.Construct([&](Engine::World& w) -> SceneObject& {
                SceneObject& root = w.CreateObject("Owner");
                _owner = &root.AddComponent<Gameplay::Characters::PetOwner>();
                _owner->Setup({}, OwnerConfig());
                return root;
            });
        }
        return *_owner;
    }
    TutorialPlayerProvider& Provider() {
        if (!_provider) {
            _provider = &Add<TutorialPlayerProvider>("Provider");
            // The owner is fetched before the lambda is made, and the lambda captures the plain
            // pointer. Both objects live in the world of this scene, so the pointer stays good for
            // as long as the provider can be asked.
            Gameplay::Characters::PetOwner* owner = &Owner();
            _provider->SetPlayerSource([owner] { return owner; });
        }
        return *_provider;
    }

    // Lives in the scene and not in the test, so each case begins from 0.
    int completions = 0;

private:
    Gameplay::Characters::PetOwner* _owner = nullptr;
    TutorialPlayerProvider* _provider = nullptr;
};

struct TargetCase {
    const char* name;
    // Called before the start of the target, so whatever it does beyond building, such as raising
    // an event or adding to a balance, is the past from the target's point of view.
    std::function<TargetBase&(TargetScene&)> make;
    // Makes the thing happen; none for targets that complete at once.
    std::function<void(TargetScene&, TargetBase&)> happen;
};

// The position is set before the collider is added, so the body never overlaps anything at the
// origin on its way. It is kinematic, so neither gravity nor contacts move it from where the case
// puts it.
Engine::Collider& Body(TargetScene& scene, Vector3 at) {
    SceneObject& object = scene.world.CreateObject("Body");
    object.GetTransform().SetPosition(at);
    object.AddComponent<Engine::Rigidbody>().SetKinematic(true);
    auto& sphere = object.AddComponent<Engine::SphereCollider>();
    sphere.SetRadius(0.4f);
    return sphere;
}

// Every resource case watches Meat; a case that wants to prove that other resources are ignored
// has to change one of those itself.
ResourceTarget& Resource(TargetScene& scene, ResourceTarget::ChangeType change, int count) {
    auto& target = scene.Add<ResourceTarget>();
    target.Setup({ResourceType::Meat, change, count});
    return target;
}

// Set the saved level of the owner before calling this: the cases below use it to decide whether
// the gate is closed or already open when it loads.
Gameplay::Objects::LevelGates& Gate(TargetScene& scene) {
    SceneObject& root = Gameplay::Objects::LevelGates::Build(scene.world);
    return *root.GetComponent<Gameplay::Objects::LevelGates>();
}

// The table is built once and kept, which is sound because its functions capture nothing and
// receive the scene as an argument. Keep objects of a scene out of it, since every case gets a new
// one.
const std::vector<TargetCase>& Cases() {
    static const std::vector<TargetCase> cases = {
        {"Wait completes when its time has passed",
         [](TargetScene& s) -> TargetBase& {
             auto& target = s.Add<WaitTarget>();
             // The test itself steps 2 frames before this wait of 60, so the target has had at
             // least its full second when it is checked.
             target.Setup(1.0f);
             return target;
         },
         [](TargetScene& s, TargetBase&) { s.Seconds(1.0f); }},
        {"Joystick completes at the release of the touch",
         [](TargetScene& s) -> TargetBase& { return s.Add<JoystickTarget>(); },
         [](TargetScene&, TargetBase&) { TouchInput::OnRelease.Raise(); }},
        {"Button completes at its click",
         [](TargetScene& s) -> TargetBase& {
             auto& button = s.AddUi<Engine::UI::Button>("Button", {10, 10}, {100, 50});
             s.AddUi<Engine::UI::Image>("Face", {10, 10}, {100, 50});
             auto& target = s.Add<ButtonTarget>();
             target.SetButton(&button);
             return target;
         },
         [](TargetScene& s, TargetBase&) {
             // Presses the button directly and not through a touch on the canvas, so the case
             // depends only on the click and not on raycasts.
             s.world.FindObjectByName("Button")->GetComponent<Engine::UI::Button>()->Press();
         }},
        {"CompleteTutorial marks the tutorial finished and completes at once",
         [](TargetScene& s) -> TargetBase& { return s.Add<CompleteTutorialTarget>(); }, nullptr},
        {"AlienCounter completes on the third grabbed alien",
         [](TargetScene& s) -> TargetBase& {
             auto& target = s.Add<AlienCounterTarget>();
             target.Setup(&s.Provider());
             // If this early catch were counted, the two catches made after the start would bring
             // the total to three and the "two of three" check would fail.
             s.Owner().AlienGrabbed.Raise();   // before the start: not counted
             return target;
         },
         [](TargetScene& s, TargetBase& target) {
             s.Owner().AlienGrabbed.Raise();
             s.Owner().AlienGrabbed.Raise();
             s.Frames(2);
             EXPECT_FALSE(target.IsCompleted()) << "two of three";
             s.Owner().AlienGrabbed.Raise();
         }},
        {"Trigger completes when a body of its layers enters",
         [](TargetScene& s) -> TargetBase& {
             SceneObject& zone = s.world.CreateObject("Zone");
             auto& sphere = zone.AddComponent<Engine::SphereCollider>();
             sphere.SetTrigger(true);
             sphere.SetRadius(1.0f);
             auto& target = zone.AddComponent<TriggerTarget>();
             // The mask has one bit for each layer, so 1u << 0 accepts layer 0 alone, the layer of
             // a body that was never given another one.
             target.SetMask(1u << 0);
             return target;
         },
         [](TargetScene& s, TargetBase&) {
             // Starts 20 units away because a new body is on layer 0 at first. It gets layer 3,
             // whose bit is not in the mask, and only then moves into the zone.
             Engine::Collider& other = Body(s, Vector3(20.0f, 0.0f, 0.0f));
             other.GetSceneObject().SetLayer(3);
             other.GetTransform().SetPosition(Vector3(0.0f));
             s.Frames(3);
             // This body keeps layer 0. Its centre is 0.3 from that of the zone, well within the
             // two radii of 1.0 and 0.4, so it overlaps from its first physics step.
             Body(s, Vector3(0.0f, 0.0f, 0.3f));
         }},
        {"OpenCage completes when the cage's opening is over",
         [](TargetScene& s) -> TargetBase& {
             SceneObject& cageObject = s.world.CreateObject("Cage");
             cageObject.SetActive(false);   // stands for a cage waiting for its player
             auto& cage = cageObject.AddComponent<Gameplay::Characters::PetCage>();
             auto& target = s.Add<OpenCageTarget>();
             target.Setup(&cage);
             return target;
         },
         [](TargetScene& s, TargetBase&) {
             // The cage is inactive, so the search has to include inactive objects; that is what
             // the argument is for. The event is raised by hand, which spares the case the real
             // opening.
             auto* cage = s.world.FindFirstObjectOfType<Gameplay::Characters::PetCage>(true);
             cage->OnOpenComplete.Raise(*cage);
         }},
        {"OpenCage of a cage opened in an earlier run completes at once",
         [](TargetScene& s) -> TargetBase& {
             auto& target = s.Add<OpenCageTarget>();
             // A cage that was opened earlier no longer exists in the level, so the target finds
             // null here and must treat it as done, or the tutorial would wait forever.
             target.Setup(nullptr);
             return target;
         },
         nullptr},
        {"Gates completes once the gate opened and its show is over",
         [](TargetScene& s) -> TargetBase& {
             // Level 0 keeps the gate closed at load; it is raised to 1 after the start, so the
             // opening happens while the target is listening.
             Infrastructure::PlayerSavedData::SetPetOwnerLevel(0);
             auto& target = s.Add<GatesTarget>();
             target.SetLevelGates(&Gate(s));
             return target;
         },
         [](TargetScene& s, TargetBase& target) {
             Infrastructure::PlayerSavedData::SetPetOwnerLevel(1);
             s.Seconds(0.5f);
             EXPECT_FALSE(target.IsCompleted()) << "the camera is still flying to the gate";
             // Together with the half second above, this covers the opening and the whole flight
             // of the camera, both of which the target waits for.
             s.Seconds(2.0f);
         }},
        {"Gates of a gate opened at load completes at once",
         [](TargetScene& s) -> TargetBase& {
             Infrastructure::PlayerSavedData::SetPetOwnerLevel(4);
             auto& target = s.Add<GatesTarget>();
             target.SetLevelGates(&Gate(s));
             // One frame lets the gate open on its own before the target starts. The target
             // therefore misses the opening and has to look at the state of the gate.
             s.Frames(1);
             return target;
         },
         nullptr},
        {"Resource Equal with the balance already there completes at once",
         [](TargetScene& s) -> TargetBase& {
             // A balance of 7 satisfies a count of 5, so Equal means at least that much, not
             // exactly that much.
             ResourceHandler::AddResource(ResourceType::Meat, 7, false);
             return Resource(s, ResourceTarget::ChangeType::Equal, 5);
         },
         nullptr},
        {"Resource Equal completes when the balance reaches the count",
         [](TargetScene& s) -> TargetBase& { return Resource(s, ResourceTarget::ChangeType::Equal, 5); },
         [](TargetScene& s, TargetBase& target) {
             // The 9 Money alone would pass the count of 5, and 4 Meat is one short of it. The
             // single Meat added afterwards brings the balance to 5.
             ResourceHandler::AddResource(ResourceType::Money, 9, false);
             ResourceHandler::AddResource(ResourceType::Meat, 4, false);
             s.Frames(2);
             EXPECT_FALSE(target.IsCompleted()) << "another resource, and short of the count";
             ResourceHandler::AddResource(ResourceType::Meat, 1, false);
         }},
        {"Resource Added completes on the addition that brings the sum to the count",
         [](TargetScene& s) -> TargetBase& { return Resource(s, ResourceTarget::ChangeType::Added, 5); },
         [](TargetScene& s, TargetBase& target) {
             ResourceHandler::AddResource(ResourceType::Meat, 3, false);
             s.Frames(2);
             EXPECT_FALSE(target.IsCompleted());
             // The sum goes from 3 to 6 and never equals 5, so the target has to compare with "at
             // least" and not with equality.
             ResourceHandler::AddResource(ResourceType::Meat, 3, false);
         }},
        {"Resource Added with a count of 0 completes at once",
         [](TargetScene& s) -> TargetBase& { return Resource(s, ResourceTarget::ChangeType::Added, 0); }, nullptr},
        {"Resource Subtracted completes once that much was spent",
         [](TargetScene& s) -> TargetBase& {
             // The stock is there before the start and covers the spending of 4. The balance ends
             // at 6, which shows that the target adds up what was spent and does not look at what
             // remains.
             ResourceHandler::AddResource(ResourceType::Meat, 10, false);
             return Resource(s, ResourceTarget::ChangeType::Subtracted, 4);
         },
         [](TargetScene&, TargetBase&) { ResourceHandler::TrySubtractResource(ResourceType::Meat, 4, false); }},
        {"Camera completes when the show has flown there and back",
         [](TargetScene& s) -> TargetBase& {
             auto& target = s.Add<CameraTarget>();
             // The three times add up to 0.9 s, yet the target is still incomplete about 1.03 s
             // after its start, because the way back takes time as well. At about 1.33 s the show
             // is over.
             target.Setup({0.2f, 0.3f, 0.4f, true});
             target.SetTarget(&s.world.CreateObject("Shown").GetTransform());
             return target;
         },
         [](TargetScene& s, TargetBase& target) {
             s.Seconds(0.3f);
             EXPECT_FALSE(TouchInput::Active()) << "control is blocked during the show";
             s.Seconds(0.7f);
             EXPECT_FALSE(target.IsCompleted());
             s.Seconds(0.3f);
             EXPECT_TRUE(TouchInput::Active()) << "and given back at its end";
         }},
        {"Camera on an inactive object completes at once",
         [](TargetScene& s) -> TargetBase& {
             auto& target = s.Add<CameraTarget>();
             target.Setup({0.0f, 1.0f, 1.0f, true});
             // An inactive object gets no updates, so a show started on it would never end.
             // Completing at once keeps the tutorial from getting stuck.
             target.GetSceneObject().SetActive(false);
             return target;
         },
         nullptr},
        {"GpsArrow completes at once", [](TargetScene& s) -> TargetBase& { return s.Add<GpsArrowTarget>(); }, nullptr},
        {"Arrow completes at once", [](TargetScene& s) -> TargetBase& { return s.Add<ArrowTarget>(); }, nullptr},
        {"Tap completes at once", [](TargetScene& s) -> TargetBase& { return s.Add<TapTarget>(); }, nullptr},
        {"Blackout completes at once", [](TargetScene& s) -> TargetBase& { return s.Add<BlackoutTarget>(); }, nullptr},
    };
    return cases;
}

// Runs each case in a scene of its own: build, start, check that it waits, make the thing happen,
// and check for exactly one completion. Cases without a second function skip the waiting part.
TEST(TutorialTargets, EachKindCompletesOnceWhenItsThingHappens) {
    for (const TargetCase& c : Cases()) {
        TargetScene scene;
        TargetBase& target = c.make(scene);
        // Subscribed before the start, so a completion raised too early would be counted as well.
        target.OnCompleted.Subscribe([&scene](TargetBase&) { ++scene.completions; });
        target.OnStart();
        // Holds even for the targets that complete at once: their completion is deferred to a
        // later step of the world, so whoever starts several targets can finish doing so before
        // hearing from the first.
        EXPECT_FALSE(target.IsCompleted()) << c.name << ": never inside its start";
        scene.Frames(2);
        if (c.happen) {
            EXPECT_FALSE(target.IsCompleted()) << c.name << ": waits";
            c.happen(scene, target);
            // Two frames give a deferred completion time to arrive.
            scene.Frames(2);
        }
        EXPECT_TRUE(target.IsCompleted()) << c.name;
        EXPECT_EQ(scene.completions, 1) << c.name;
        // The extra second would bring out a second completion, for example from a timer or a
        // subscription left running after the first.
        scene.Seconds(1.0f);
        EXPECT_EQ(scene.completions, 1) << c.name << ": once per start";
    }
}

TEST(TutorialTargets, CompleteTutorialStoresTheFinishedFlagWithTheFrameEndsFlush) {
    TargetScene scene;
    scene.Add<CompleteTutorialTarget>().OnStart();
    // No frame is stepped here; the flush that normally ends a frame is called directly, and its
    // result tells whether the target had asked for one.
    EXPECT_TRUE(scene.store.FlushAtFrameEnd()) << "it asks for a flush";
    EXPECT_EQ(scene.store.OpenOnDisk()->GetInt("TutorialCompleted", 0), 1);
}

// With a count of 2, the first catch makes 1, the new start goes back to 0, the second catch makes
// 1 and the third completes. If the restart also left the old subscription in place, the second
// catch would count twice and the first check would fail.
TEST(TutorialTargets, AStartAgainResetsTheTargetAndCountsAfresh) {
    TargetScene scene;
    auto& target = scene.Add<AlienCounterTarget>();
    target.Setup(&scene.Provider(), 2);
    target.OnStart();
    scene.Owner().AlienGrabbed.Raise();
    target.OnStart();
    scene.Owner().AlienGrabbed.Raise();
    scene.Frames(2);
    EXPECT_FALSE(target.IsCompleted()) << "the catch before the new start does not count";
    scene.Owner().AlienGrabbed.Raise();
    scene.Frames(2);
    EXPECT_TRUE(target.IsCompleted());
}

TEST(TutorialTargets, TheHandKeepsTappingUntilTheStepCleansTheTapTarget) {
    TargetScene scene;
    auto& hand = scene.AddUi<Engine::UI::Image>("Hand", {0, 0}, {50, 50});
    auto& group = hand.GetSceneObject().AddComponent<Engine::UI::CanvasGroup>();
    auto& handUI = hand.GetSceneObject().AddComponent<HandUI>();
    // There is no group for the tap flash here, so the hand has to play without one.
    handUI.Setup({&hand, nullptr, &group, nullptr, scene.canvas}, {});
    auto& target = scene.Add<TapTarget>();
    // The spot has no size, so its position is exactly the point (200, 300).
    target.SetTarget(&scene.AddUi<Engine::UI::Image>("Spot", {200, 300}, {0, 0}).GetTransform());
    target.OnStart();
    scene.Seconds(3.0f);
    EXPECT_TRUE(target.IsCompleted());
    EXPECT_TRUE(handUI.IsPlaying()) << "the hand loops on after completion";
    // Completion and cleaning are separate steps: the target reports itself complete early so that
    // the tutorial can go on, and the hand runs until this call stops it.
    target.Clean();
    scene.Seconds(0.5f);
    EXPECT_FALSE(handUI.IsPlaying());
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f);
}

TEST(TutorialTargets, AGpsArrowStandsAtItsParentUntilCleanedAndGoesWithItsStep) {
    TargetScene scene;
    SceneObject& parent = scene.world.CreateObject("Feet");
    SceneObject& goal = scene.world.CreateObject("Goal");
    goal.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    auto& target = scene.Add<GpsArrowTarget>();
    GpsArrowTarget::Settings settings;
    // This world has no navigation mesh, so the arrow has to point straight at its goal.
    settings.useNavMesh = false;
    target.Setup(settings);
    target.SetParent(&parent.GetTransform());
    target.SetTarget(&goal.GetTransform());
    target.OnStart();
    scene.Frames(3);
    ASSERT_NE(target.Arrow(), nullptr);
    EXPECT_EQ(target.Arrow()->GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_TRUE(target.Arrow()->GetSceneObject().IsActiveSelf()) << "a straight target is always shown";
    // Taken before the destruction, because afterwards the target can no longer be asked for its
    // arrow.
    Engine::Ref<Gameplay::Characters::GpsArrow> arrow(target.Arrow());
    // The arrow is a child of "Feet" and not of the step, so destroying the step does not take it
    // along by itself; the target has to remove it.
    scene.world.DestroyImmediate(target.GetSceneObject());
    scene.Frames(1);
    EXPECT_FALSE(arrow) << "the arrow under the character goes with the step";
}

// ---- static subscriptions and blocked control

struct ListenerCase {
    const char* name;
    std::function<TargetBase&(TargetScene&)> make;
    // Counts the subscribers of the static events that the target uses, so the test sees the
    // subscriptions without raising anything.
    std::function<size_t()> listeners;
};

TEST(TutorialTargets, StaticListenersAreRemovedOnDisableAndDestroyAndComeBackOnEnable) {
    const ListenerCase cases[] = {
        {"Joystick on the touch release", [](TargetScene& s) -> TargetBase& { return s.Add<JoystickTarget>(); },
         [] { return TouchInput::OnRelease.SubscriberCount(); }},
        {"Resource on the balance",
         [](TargetScene& s) -> TargetBase& { return Resource(s, ResourceTarget::ChangeType::Added, 3); },
         [] {
             // Adds up three events, so the check holds whichever of them the target subscribes to
             // for its kind of change.
             return ResourceHandler::OnValueChanged.SubscriberCount() + ResourceHandler::OnValueAdded.SubscriberCount() +
                    ResourceHandler::OnValueSubtracted.SubscriberCount();
         }},
    };
    for (const ListenerCase& c : cases) {
        TargetScene scene;
        // Taken as a baseline and not assumed to be 0, because the events are static and other
        // objects may be listening too.
        const size_t before = c.listeners();
        TargetBase& target = c.make(scene);
        target.OnStart();
        const size_t started = c.listeners();
        EXPECT_GT(started, before) << c.name;
        target.GetSceneObject().SetActive(false);
        EXPECT_EQ(c.listeners(), before) << c.name << ": disabled";
        target.GetSceneObject().SetActive(true);
        // Equality matters here: fewer would mean that the waiting target no longer hears
        // anything, more that enabling has subscribed it twice.
        EXPECT_EQ(c.listeners(), started) << c.name << ": enabled again while waiting";
        scene.world.DestroyImmediate(target.GetSceneObject());
        EXPECT_EQ(c.listeners(), before) << c.name << ": destroyed";
        // A handler left behind would now run on a destroyed target, so raising the events checks
        // the removal in practice as well as by number.
        TouchInput::OnRelease.Raise();
        ResourceHandler::AddResource(ResourceType::Meat, 5, false);
    }
}

TEST(TutorialTargets, ASetupOfALevelLeftBehindNeverHearsTheTutorialFinish) {
    TargetScene scene;
    const size_t before = Tutorial::OnCompleted.SubscriberCount();
    auto& setup = scene.Add<TutorialSetup>();
    // The set-up subscribes once the world has stepped, so the count is taken after a frame.
    scene.Frames(1);
    EXPECT_EQ(Tutorial::OnCompleted.SubscriberCount(), before + 1);
    setup.SetEnabled(false);
    EXPECT_EQ(Tutorial::OnCompleted.SubscriberCount(), before);
    setup.SetEnabled(true);
    EXPECT_EQ(Tutorial::OnCompleted.SubscriberCount(), before + 1);
    scene.world.DestroyImmediate(setup.GetSceneObject());
    EXPECT_EQ(Tutorial::OnCompleted.SubscriberCount(), before);
    // Raised with the set-up already destroyed: a subscription that had survived it would call
    // into freed memory here.
    Tutorial::OnCompleted.Raise();
}

// Control is one static switch, so a target that ends early without restoring it would leave the
// player unable to move in whatever comes next. Each case is therefore cut short both by
// deactivation and by destruction.
TEST(TutorialTargets, ABlackoutOrCameraShowCutShortGivesControlBack) {
    struct Case {
        const char* name;
        std::function<TargetBase&(TargetScene&)> make;
    };
    const Case cases[] = {
        {"a blackout that blocks control",
         [](TargetScene& s) -> TargetBase& {
             auto& target = s.Add<BlackoutTarget>();
             target.Setup({1.0f, true});
             target.SetImages({&s.AddUi<Engine::UI::Image>("Button", {100, 100}, {120, 60})});
             return target;
         }},
        {"a camera show that blocks control",
         [](TargetScene& s) -> TargetBase& {
             auto& target = s.Add<CameraTarget>();
             // The show lasts for seconds, while the test interrupts it after 3 frames, or 0.05 s,
             // so it cannot have ended on its own.
             target.Setup({0.0f, 1.0f, 3.0f, true});
             return target;
         }},
    };
    for (const Case& c : cases) {
        for (const bool destroy : {false, true}) {
            TargetScene scene;
            TargetBase& target = c.make(scene);
            target.OnStart();
            scene.Frames(3);
            EXPECT_FALSE(TouchInput::Active()) << c.name;
            if (destroy) {
                scene.world.DestroyImmediate(target.GetSceneObject());
            } else {
                target.GetSceneObject().SetActive(false);
            }
            // Checked before another frame runs, so control has to come back within the
            // deactivation or destruction itself. It also has to be checked while the scene lives,
            // because the scene's destructor switches control on anyway.
            EXPECT_TRUE(TouchInput::Active()) << c.name << (destroy ? ", destroyed" : ", deactivated");
            scene.Frames(2);
            // The camera case makes no overlay, so null is fine here; for the blackout the overlay
            // belongs to the canvas and outlives the target, which has to ask for it to be hidden.
            if (ImageDemonstratorWithBlackout* overlay = BlackoutDemonstrator::Existing()) {
                EXPECT_FALSE(overlay->IsShown()) << c.name << ": the darkening went with it";
            }
        }
    }
}

} // namespace
