/*
 * Checks what an animator controller does while it is being authored: faulty declarations throw an
 * AuthoringError, and sound ones turn names into indices that transitions store. Both controller
 * tests start from Base and add to it, so its declaration order decides the indices they expect.
 * The last test covers clips alone, where event times are sorted and kept within the clip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/storage/AuthoringError.h"

using namespace Engine;

namespace {

// Indices follow the order of declaration: parameters Speed 0, Panic 1, OnHit 2, HitVariant 3, and
// states Idle 0, Strike 1. Inserting an entry shifts the numbers the tests expect.
std::shared_ptr<AnimatorController> Base() {
    auto controller = std::make_shared<AnimatorController>("Alien");
    controller->AddFloat("Speed");
    controller->AddBool("Panic");
    controller->AddTrigger("OnHit");
    controller->AddInteger("HitVariant");
    controller->AddState("Idle");
    controller->AddState("Strike", AnimationClip::Once("Strike", 0.8f));
    return controller;
}

} // namespace

TEST(AnimatorController, AuthoringFaultsNameTheControllerAndTheProblem) {
    struct Case {
        const char* what;
        std::function<void(AnimatorController&)> build;
        const char* fragment;
    };
    // Each row makes one faulty call on a controller that is otherwise sound, paired with text the
    // message must contain.
    const Case cases[] = {
        {"unknown destination", [](AnimatorController& c) { c.AddTransition("Idle", "Fly"); }, "no state 'Fly'"},
        {"unknown source", [](AnimatorController& c) { c.AddTransition("Fly", "Idle"); }, "no state 'Fly'"},
        {"unknown parameter",
         [](AnimatorController& c) { c.AddTransition("Idle", "Strike", {AnimatorCondition::If("Jump")}); }, "'Jump'"},
        {"greater on a bool",
         [](AnimatorController& c) { c.AddTransition("Idle", "Strike", {AnimatorCondition::Greater("Panic", 0.5f)}); },
         "needs a float or int"},
        {"equals on a float",
         [](AnimatorController& c) { c.AddAnyStateTransition("Strike", {AnimatorCondition::Equals("Speed", 1)}); },
         "needs an int"},
        {"if-not on a trigger",
         [](AnimatorController& c) { c.AddTransition("Idle", "Strike", {AnimatorCondition::IfNot("OnHit")}); },
         "needs a bool"},
        {"duplicate state", [](AnimatorController& c) { c.AddState("Idle"); }, "state 'Idle': declared twice"},
        {"duplicate parameter", [](AnimatorController& c) { c.AddBool("Speed"); }, "declared twice"},
        {"speed parameter of the wrong kind", [](AnimatorController& c) { c.GetState("Strike").SetSpeedParameter("Panic"); },
         "no float parameter 'Panic'"},
        {"unknown default", [](AnimatorController& c) { c.SetDefaultState("Run"); }, "no state 'Run'"},
    };
    for (const Case& c : cases) {
        // A new controller per row keeps anything a failed call left behind out of the next row.
        auto controller = Base();
        try {
            c.build(*controller);
            // Reached when the call did not throw. The failure is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const AuthoringError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("controller 'Alien'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fragment), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(AnimatorController, WellFormedControllerResolvesNamesToIndices) {
    auto controller = Base();
    // The state shares its name with the bool Panic and plays a clip called Run, so this also
    // shows that states, parameters and clips do not clash by name. It becomes state 2.
    controller->AddState("Panic", AnimationClip::Looping("Run", 0.5f));
    controller->AddTransition("Idle", "Panic", {AnimatorCondition::If("Panic"), AnimatorCondition::Greater("Speed", 0.5f)});
    controller->SetDefaultState("Panic");

    EXPECT_EQ(controller->GetDefaultState(), 2);
    EXPECT_EQ(controller->FindState(HashAnimatorName("Strike")), 1);
    // An unknown name gives -1 from the lookup, whereas authoring a transition with one throws.
    EXPECT_EQ(controller->FindState(HashAnimatorName("Fly")), -1);
    EXPECT_EQ(controller->FindParameter(HashAnimatorName("OnHit")), 2);
    const AnimatorTransition& transition = controller->States()[0].Transitions()[0];
    EXPECT_EQ(transition.destination, 2);
    ASSERT_EQ(transition.conditions.size(), 2u);
    // Conditions keep the order they were written in: Panic is parameter 1 and comes first, Speed
    // is parameter 0 and comes second.
    EXPECT_EQ(transition.conditions[0].parameterIndex, 1);
    EXPECT_EQ(transition.conditions[1].parameterIndex, 0);
}

TEST(AnimationClip, KeepsEventsInTimeOrderWithinTheClip) {
    // Times outside the clip are pulled to its ends, so -1 becomes 0 and 5 becomes 1. B and C
    // share 0.75 s and keep the order in which they were added.
    const AnimationClip clip = AnimationClip::Once("Strike", 1.0f)
                                   .AddEvent(0.75f, "B")
                                   .AddEvent(0.25f, "A")
                                   .AddEvent(0.75f, "C")
                                   .AddEvent(-1.0f, "Start")
                                   .AddEvent(5.0f, "End");
    std::string order;
    for (const AnimationEvent& event : clip.Events()) order += event.name + "@" + std::to_string(event.time) + " ";
    EXPECT_EQ(order, "Start@0.000000 A@0.250000 B@0.750000 C@0.750000 End@1.000000 ");
    // A zero length is raised to the minimum instead of being stored.
    EXPECT_FLOAT_EQ(AnimationClip::Once("Blink", 0.0f).GetLength(), AnimationClip::kMinimumLength);
}
