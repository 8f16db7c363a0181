/*
 * Checks how the counter panel follows the player's balance. A test changes the balance through
 * the static ResourceHandler, which takes effect at once; the view then either counts the amount
 * within the next frames or sends icons that each add a share when they land. Tests step frames
 * and compare the shown count, the text and the active icons with the balance. The base scene
 * clears the balance around each scene, so every scene starts from zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceData.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/views/ResourceView.h"
#include "game/economy/views/ResourceViewElement.h"
#include "tests/game/economy/views/ViewScene.h"

namespace UI::ResourcesView::Testing {
namespace {

using Gameplay::Resources::ResourceData;
using Gameplay::Resources::ResourceHandler;
using ResourceType = Infrastructure::Enums::ResourceType;

// A counter panel for money and meat at the top left of the screen, icons flying in a layer of their own.
class PanelScene : public ViewScene {
public:
    // The shown kinds are loaded here and not in the helpers that make the settings, because an
    // argument is evaluated before the base constructor has set the asset root.
    explicit PanelScene(ResourceView::Settings settings) {
        settings.showResourceData = {ResourceData::Load(ResourceType::Money), ResourceData::Load(ResourceType::Meat)};
        // The whole panel is put together inside the callback, so the view has its parts and
        // settings by the time Construct returns.
        view = world.Construct([&](Engine::World&) -> Engine::SceneObject& {
                       Engine::SceneObject& panel = Add("Panel", {20.0f, 700.0f}, {300.0f, 240.0f});
                       auto& group = panel.AddComponent<Engine::UI::CanvasGroup>();
                       Engine::SceneObject& elements = Add("Elements", {0.0f, 0.0f}, {300.0f, 240.0f},
                                                           &panel.GetTransform());
                       // Stands for a sample left in the authored panel; the view has to clear it
                       // before its own counters take the place.
                       Add("Sample", {0.0f, 0.0f}, {10.0f, 10.0f}, &elements.GetTransform());
                       Engine::SceneObject& flying = Add("Flying", {0.0f, 0.0f}, {0.0f, 0.0f}, &panel.GetTransform());
                       auto& made = panel.AddComponent<ResourceView>();
                       made.Setup({&elements.GetTransform(), &flying.GetTransform(), &group}, std::move(settings));
                       flyingLayer = &flying.GetTransform();
                       return panel;
                   }).GetComponent<ResourceView>();
        Step();
    }

    // Valid for money because the constructor lists it; a kind that is not shown gives null.
    ResourceViewElement& Money() { return *view->TryGetElement(ResourceType::Money); }
    // Landed icons remain children of the layer but are inactive, so the child count alone would
    // include those waiting for reuse.
    int FlyingIcons() const {
        int active = 0;
        for (int index = 0; index < flyingLayer->GetChildCount(); ++index) {
            if (flyingLayer->GetChild(index).GetSceneObject().IsActiveSelf()) ++active;
        }
        return active;
    }

    ResourceView* view = nullptr;
    Engine::Transform* flyingLayer = nullptr;
};

ResourceView::Settings Defaults() { return {}; }

ResourceView::Settings AutoHidden() {
    ResourceView::Settings settings;
    settings.autoHide = true;
    return settings;
}

TEST(ResourceView, MakesOneNamedCounterPerShownKindOnlyAndClearsTheAuthoredSamples) {
    PanelScene scene(Defaults());
    EXPECT_EQ(scene.Money().GetName(), "Money View Element");
    EXPECT_EQ(scene.view->TryGetElement(ResourceType::Money), &scene.Money());
    EXPECT_EQ(scene.view->TryGetElement(ResourceType::Alien), nullptr);
    // A change to a kind without a counter must not make one.
    ResourceHandler::AddResource(ResourceType::Alien, 5, false);
    scene.Step(2);
    Engine::Transform& elements = *scene.view->GetTransform().Find("Elements");
    std::vector<std::string> names;
    for (int index = 0; index < elements.GetChildCount(); ++index) {
        names.push_back(elements.GetChild(index).GetSceneObject().GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Money View Element", "Meat View Element"}));
}

struct FlyCase {
    int added;
    int icons;
    int step;   // what each icon adds but the last
    int last;
};
// The step is the amount divided by the icons, rounded down, and the last icon takes the rest: 25
// / 3 gives 8, and 8 + 8 + 9 = 25; 1000 / 15 gives 66, and 14 × 66 + 76 = 1000. A single icon
// carries the whole 5.
constexpr FlyCase kFlyCases[] = {{25, 3, 8, 9}, {1000, 15, 66, 76}, {5, 1, 5, 5}};

// Several icons may land in one frame, so every number shown must be some icons' worth: a multiple of the
// step, plus the last icon's amount once it has landed.
bool IsIconsWorth(int shown, const FlyCase& test) {
    if (shown % test.step == 0) return true;
    // For 25, a count of 17 passes as 9 + 8, while 10 fails. The lower bound is needed because a
    // negative remainder can also be zero: 1 - 9 = -8 divides by 8, yet 1 is no icon's worth.
    return shown >= test.last && (shown - test.last) % test.step == 0;
}

TEST(ResourceView, TheCounterCountsUpIconByIconAndReachesTheBalanceWithTheLastIcon) {
    for (const FlyCase test : kFlyCases) {
        PanelScene scene(Defaults());
        ResourceHandler::AddResource(ResourceType::Money, test.added, false, {270.0f, 480.0f, 0.0f}, true);
        EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), test.added) << "the balance is at once";
        scene.Step(2);
        // All icons are out after two frames and none has landed yet, so the number in the air is
        // the number sent.
        EXPECT_EQ(scene.FlyingIcons(), test.icons) << test.added;

        std::vector<int> shown{0};
        for (int frame = 0; frame < 120; ++frame) {
            scene.Step();
            // Records changes only, so the list starts at 0 and ends at the final count, with the
            // steps between them.
            if (scene.Money().ShownCount() != shown.back()) shown.push_back(scene.Money().ShownCount());
        }
        ASSERT_GE(shown.size(), 2u) << test.added;
        EXPECT_EQ(shown.back(), test.added) << test.added;
        // Skips the starting 0 and the final balance. With one icon the list is just 0 and 5, and
        // there is nothing in between to check.
        for (size_t index = 1; index + 1 < shown.size(); ++index) {
            EXPECT_LT(shown[index], test.added) << test.added << " before the last icon lands";
            EXPECT_TRUE(IsIconsWorth(shown[index], test)) << test.added << " showed " << shown[index];
        }
        EXPECT_EQ(scene.Money().CountText()->GetText(), std::to_string(test.added));
        EXPECT_EQ(scene.FlyingIcons(), 0) << test.added << ": every icon is put away";
    }
}

TEST(ResourceView, NoNumberRisesBeforeTheFirstIconHasFlownItsWay) {
    PanelScene scene(Defaults());
    ResourceHandler::AddResource(ResourceType::Money, 25, false, {270.0f, 480.0f, 0.0f}, true);
    scene.StepSeconds(0.55f);
    EXPECT_EQ(scene.Money().ShownCount(), 0);
    // The first landing falls between 0.55 s and 0.65 s. The count is then 8 and not 16, so the
    // second icon must still be on its way.
    scene.StepSeconds(0.1f);
    EXPECT_EQ(scene.Money().ShownCount(), 8) << "the first icon sets off at once and adds one step";
}

TEST(ResourceView, FlyingIconsAreReusedByTheNextFlyIn) {
    PanelScene scene(Defaults());
    ResourceHandler::AddResource(ResourceType::Money, 30, false, {}, true);
    scene.Step(90);
    // Counts inactive icons too. The later fly-in is of another kind, so an equal count shows that
    // icons are shared between kinds.
    const int made = scene.flyingLayer->GetChildCount();
    ResourceHandler::AddResource(ResourceType::Meat, 30, false, {}, true);
    scene.Step(90);
    EXPECT_EQ(scene.flyingLayer->GetChildCount(), made);
    EXPECT_EQ(scene.view->TryGetElement(ResourceType::Meat)->ShownCount(), 30);
}

TEST(ResourceView, WithoutFlyTheWholeAmountIsCountedOnTheNextFrame) {
    PanelScene scene(Defaults());
    ResourceHandler::AddResource(ResourceType::Money, 40, false, {}, false);
    // Unlike the balance, the shown count does not move within the call itself.
    EXPECT_EQ(scene.Money().ShownCount(), 0);
    scene.Step(2);
    EXPECT_EQ(scene.Money().ShownCount(), 40);
    EXPECT_EQ(scene.FlyingIcons(), 0);
}

TEST(ResourceView, AnAutoHiddenCounterAtZeroShowsWhileItsFlyInRunsAndHidesWhenSpentToZero) {
    PanelScene scene(AutoHidden());
    ResourceViewElement& money = scene.Money();
    EXPECT_FALSE(money.GetSceneObject().IsActiveSelf());
    ResourceHandler::AddResource(ResourceType::Money, 20, false, {}, true);
    EXPECT_TRUE(money.GetSceneObject().IsActiveSelf()) << "shown as the icons set off";
    // Part of the way through the flight the count is still 0; that zero must not hide the counter
    // while icons are coming.
    scene.Step(20);
    EXPECT_TRUE(money.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(money.ShownCount(), 0);
    scene.Step(100);
    EXPECT_TRUE(money.GetSceneObject().IsActiveSelf());
    ASSERT_TRUE(ResourceHandler::TrySubtractResource(ResourceType::Money, 20, false));
    // Hiding happens within the spending call, with no frame in between.
    EXPECT_FALSE(money.GetSceneObject().IsActiveSelf());
}

TEST(ResourceView, NothingOrLessToAddLeavesAnAutoHiddenCounterHidden) {
    PanelScene scene(AutoHidden());
    // Flying is requested, but an amount of 0 has nothing to carry, so it must neither send icons
    // nor reveal the counter. The 60 frames would catch a late reaction.
    ResourceHandler::AddResource(ResourceType::Money, 0, false, {}, true);
    EXPECT_FALSE(scene.Money().GetSceneObject().IsActiveSelf());
    scene.Step(60);
    EXPECT_FALSE(scene.Money().GetSceneObject().IsActiveSelf());
    EXPECT_EQ(scene.FlyingIcons(), 0);
}

struct TextCase {
    int balance;
    bool shrink;
    const char* text;
};
// Shortening starts between 9999 and 10000. The last row repeats 12345 with shrink off, so the
// setting alone makes the difference.
constexpr TextCase kTextCases[] = {
    {9999, true, "9999"}, {10000, true, "10K"}, {12345, true, "12K"}, {1234567, true, "1M"}, {12345, false, "12345"}};

TEST(ResourceView, LargeCountersAreShortenedOnlyWhenTheyShrink) {
    for (const TextCase test : kTextCases) {
        ResourceView::Settings settings;
        settings.shrink = test.shrink;
        PanelScene scene(settings);
        ResourceHandler::AddResource(ResourceType::Meat, test.balance, false, {}, false);
        scene.Step(2);
        EXPECT_EQ(scene.view->TryGetElement(ResourceType::Meat)->CountText()->GetText(), test.text) << test.balance;
    }
}

TEST(ResourceView, ACounterBehindASpendingNeverShowsLessThanZero) {
    PanelScene scene(Defaults());
    ResourceHandler::AddResource(ResourceType::Money, 50, false, {}, true);
    // The balance is back at 0 while the counter has not received its 50 yet; taking the 50 off
    // what is shown would give -50.
    ASSERT_TRUE(ResourceHandler::TrySubtractResource(ResourceType::Money, 50, false));
    EXPECT_EQ(scene.Money().CountText()->GetText(), "0") << "the icons carrying the 50 are still in the air";
    scene.Step(120);
    EXPECT_EQ(scene.Money().ShownCount(), 0);
}

TEST(ResourceView, AFlyInLeavesTheGamesRandomStreamWhereItWas) {
    PanelScene scene(Defaults());
    // Kept by value, so it stays as it was while the icons fly.
    const Engine::RandomGenerator::State before = Engine::Random::GetState();
    ResourceHandler::AddResource(ResourceType::Money, 1000, false, {270.0f, 480.0f, 0.0f}, true);
    scene.Step(2);
    // Without several icons in the air the comparison below would prove nothing, so the test stops
    // here if there are none.
    ASSERT_GT(scene.FlyingIcons(), 1) << "the icons scattered";
    scene.Step(120);
    EXPECT_EQ(Engine::Random::GetState(), before) << "showing a counter changed the run's course";
}

} // namespace
} // namespace UI::ResourcesView::Testing
