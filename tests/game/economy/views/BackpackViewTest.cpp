/*
 * Drives the HUD's backpack panel with real backpacks and reads the result from its widgets. The
 * fixture builds the HUD, finds the widgets by the names of their objects and steps one frame; a
 * test then binds the view with Init, and from there changes to the backpack reach the widgets
 * through its events. Backpack and view can go in either order, so several tests end one of them
 * early and check that the other is left sound.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/AlienResource.h"
#include "game/economy/PetOwnerBackpack.h"
#include "game/economy/ResourceCost.h"
#include "game/economy/views/BackpackView.h"
#include "game/economy/views/ResourceHud.h"
#include "game/economy/views/ResourceIcon.h"
#include "tests/game/economy/views/ViewScene.h"

namespace UI::ResourcesView::Testing {
namespace {

using Gameplay::Resources::AlienResource;
using Gameplay::Resources::PetOwnerBackpack;
using Gameplay::Resources::ResourceCost;
using ResourceType = Infrastructure::Enums::ResourceType;

// The HUD's backpack counter, found through its parts as a player would see them.
class BackpackScene : public ViewScene {
public:
    // The base scene has already set the asset root and cleared the balances when the HUD is
    // built. The names looked up here must match those the HUD gives its parts, as the results are
    // used without a null check.
    BackpackScene() {
        root = &ResourceHud::Build(world);
        rootRef = root;
        hud = root->GetComponent<ResourceHud>();
        Engine::Transform& panel = *root->GetTransform().Find("BackpackView");
        counter = panel.Find("Counter")->GetSceneObject().GetComponentInChildren<Engine::UI::Text>();
        fill = panel.Find("ProgressBar")->Find("Fill")->GetSceneObject().GetComponent<Engine::UI::Image>();
        full = &panel.Find("ProgressBar")->Find("Full")->GetSceneObject();
        payout = &panel.Find("Resources")->GetSceneObject();
        payoutIcon = panel.Find("Resources")->Find("Icon")->GetSceneObject().GetComponent<Engine::UI::Image>();
        payoutText = payout->GetComponentInChildren<Engine::UI::Text>(true);
        alert = panel.Find("NoSpaceLabel")->GetSceneObject().GetComponent<Engine::UI::CanvasGroup>();
        Step();
    }
    // The view lets go of its backpack when it goes; these backpacks stand for one that outlives the HUD.
    ~BackpackScene() {
        // Members outlive this body, so both backpacks still exist while the view unsubscribes;
        // the world belongs to a base and would go after them. The Ref is null when a test has
        // already destroyed the HUD.
        if (Engine::SceneObject* alive = rootRef.Get()) world.DestroyImmediate(*alive);
    }
    BackpackScene(const BackpackScene&) = delete;
    BackpackScene& operator=(const BackpackScene&) = delete;

    // Weight and amount are independent: Put(1, Meat, 5) takes 1 of the 10 places and adds 5 meat
    // to the payout.
    void Put(int weight, ResourceType type, int amount) {
        AlienResource& body = world.CreateObject("Alien Body").AddComponent<AlienResource>();
        body.Init(weight, std::vector<ResourceCost>{{type, amount}});
        backpack.GetAlienResource(body);
    }

    Engine::SceneObject* root = nullptr;
    Engine::Ref<Engine::SceneObject> rootRef;
    ResourceHud* hud = nullptr;
    Engine::UI::Text* counter = nullptr;
    Engine::UI::Image* fill = nullptr;
    Engine::SceneObject* full = nullptr;
    Engine::SceneObject* payout = nullptr;
    Engine::UI::Image* payoutIcon = nullptr;
    Engine::UI::Text* payoutText = nullptr;
    Engine::UI::CanvasGroup* alert = nullptr;
    PetOwnerBackpack backpack{10};
    PetOwnerBackpack none{0};
};

// The weight is what gets added; the other fields are the state expected after adding it.
struct StateCase {
    int weight;
    const char* text;
    float fill;
    bool full;
};
// Weights put in one after another into a backpack of 10.
constexpr StateCase kStateCases[] = {
    {4, "BACKPACK (4 / 10)", 0.4f, false},
    {5, "BACKPACK (9 / 10)", 0.9f, false},
    {1, "BACKPACK (10 / 10)", 1.0f, true},
};

TEST(BackpackView, TheCounterTextFillAndFullMarkFollowTheBackpack) {
    BackpackScene scene;
    scene.hud->Backpack().Init(scene.backpack);
    EXPECT_EQ(scene.counter->GetText(), "BACKPACK (0 / 10)");
    EXPECT_EQ(scene.fill->GetFillAmount(), 0.0f);
    EXPECT_FALSE(scene.full->IsActiveSelf());
    // The cases build on each other, so their order matters: 4, then 4 + 5 = 9 with a fill of 9 /
    // 10, then 9 + 1 = 10, which is full. No frame is stepped, so the widgets must follow within
    // the call.
    for (const StateCase test : kStateCases) {
        scene.Put(test.weight, ResourceType::Meat, 1);
        EXPECT_EQ(scene.counter->GetText(), test.text);
        EXPECT_FLOAT_EQ(scene.fill->GetFillAmount(), test.fill) << test.text;
        EXPECT_EQ(scene.full->IsActiveSelf(), test.full) << test.text;
    }
    scene.backpack.UpgradeCapacity(20);
    EXPECT_EQ(scene.counter->GetText(), "BACKPACK (10 / 20)");
    EXPECT_FALSE(scene.full->IsActiveSelf());
}

TEST(BackpackView, ABackpackWithoutCapacityReadsFullRatherThanDividingByZero) {
    BackpackScene scene;
    scene.hud->Backpack().Init(scene.none);
    EXPECT_EQ(scene.counter->GetText(), "BACKPACK (0 / 0)");
    // 0 / 0 has no usable quotient, so zero capacity is expected to show a whole bar and the full
    // mark.
    EXPECT_EQ(scene.fill->GetFillAmount(), 1.0f);
    EXPECT_TRUE(scene.full->IsActiveSelf());
}

TEST(BackpackView, ThePayoutShowsTheFirstKindAndGoesWithTheRelease) {
    BackpackScene scene;
    scene.hud->Backpack().Init(scene.backpack);
    EXPECT_FALSE(scene.payout->IsActiveSelf());
    scene.Put(1, ResourceType::Meat, 5);
    scene.Put(1, ResourceType::Money, 3);
    scene.Put(1, ResourceType::Meat, 2);
    EXPECT_TRUE(scene.payout->IsActiveSelf());
    // The two lots of meat add up to 5 + 2 = 7, and the 3 money between them stays out of the
    // number.
    EXPECT_EQ(scene.payoutText->GetText(), "7");
    // Comparing addresses works because the icon lookup hands out a reference to the same sprite
    // for the same kind.
    EXPECT_EQ(scene.payoutIcon->GetSprite(), &ResourceIconOf(ResourceType::Meat));
    scene.backpack.ReleaseBackpack();
    EXPECT_FALSE(scene.payout->IsActiveSelf());
    EXPECT_EQ(scene.counter->GetText(), "BACKPACK (0 / 10)");
}

TEST(BackpackView, TheAlertFadesInStaysAndFadesOutAgainAndARepeatRestartsTheWait) {
    BackpackScene scene;
    scene.hud->Backpack().Init(scene.backpack);
    EXPECT_EQ(scene.alert->GetAlpha(), 0.0f);
    scene.hud->Backpack().ShowAlert();
    scene.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(scene.alert->GetAlpha(), 1.0f);
    scene.StepSeconds(1.5f);
    // This call comes 2.1 s after the first. The check at 3.6 s is 1.5 s into the new wait, and
    // the one at 5.4 s is 3.3 s after the repeat, which leaves time for the fade out.
    scene.hud->Backpack().ShowAlert();
    scene.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(scene.alert->GetAlpha(), 1.0f) << "the second refusal holds it up for another 2 s";
    scene.StepSeconds(1.8f);
    EXPECT_EQ(scene.alert->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(scene.alert->GetTransform().GetLocalScale().x, 1.0f) << "the pulse ends with the label";
}

TEST(BackpackView, AViewDestroyedBeforeItsBackpackLeavesNoListener) {
    BackpackScene scene;
    scene.hud->Backpack().Init(scene.backpack);
    scene.world.Destroy(*scene.root);
    // The frame lets the requested destruction take place before the events are checked.
    scene.Step();
    EXPECT_FALSE(scene.backpack.OnStateChanged.HasSubscribers());
    EXPECT_FALSE(scene.backpack.OnBalanceChanged.HasSubscribers());
}

TEST(BackpackView, AViewOutlivingItsBackpackLeavesTheBackpackAlone) {
    BackpackScene scene;
    // The optional lets the test end the backpack's life while the view is still bound to it.
    std::optional<PetOwnerBackpack> backpack(std::in_place, 10);
    scene.hud->Backpack().Init(*backpack);
    backpack.reset();
    EXPECT_EQ(scene.counter->GetText(), "BACKPACK (0 / 10)") << "the last state stays on screen";
    scene.world.DestroyImmediate(*scene.root);   // must not reach into the deleted backpack
}

TEST(BackpackView, MovingToAnotherBackpackStopsFollowingTheFirst) {
    BackpackScene scene;
    scene.hud->Backpack().Init(scene.backpack);
    scene.hud->Backpack().Init(scene.none);
    EXPECT_FALSE(scene.backpack.OnStateChanged.HasSubscribers());
    // The first backpack now holds 3 of 10, so a view still following it would no longer read 0 /
    // 0.
    scene.Put(3, ResourceType::Meat, 1);
    EXPECT_EQ(scene.counter->GetText(), "BACKPACK (0 / 0)");
}

} // namespace
} // namespace UI::ResourcesView::Testing
