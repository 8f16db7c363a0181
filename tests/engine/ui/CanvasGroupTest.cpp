/*
 * Checks how the CanvasGroup settings on a branch reach what lies below it: alpha ends up in the
 * drawn quads, raycast blocking in CanvasSystem::Raycast, and interactability in a Button's clicks
 * and tint. Groups up the hierarchy combine, until one that ignores its parents cuts off those
 * above it. The tests change a group and query again without stepping the world, so a change has
 * to count at once.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Testing::UiScene;

TEST(CanvasGroup, AlphaIsClampedToTheUnitRange) {
    CanvasGroup group;
    // The first element alone names std::pair; the list's type is deduced from it and the other
    // braces convert to that type.
    for (auto [given, kept] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}}) {
        group.SetAlpha(given);
        EXPECT_EQ(group.GetAlpha(), kept) << given;
    }
}

TEST(CanvasGroup, NestedGroupsMultiplyAlphaUnlessAGroupIgnoresItsParents) {
    UiScene scene;
    RectTransform& window = scene.Add("window", {0, 0}, {500, 500});
    window.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& panel = scene.Add("panel", window.GetTransform(), {0, 0}, {400, 400});
    panel.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& faded = scene.Add<Image>("faded", panel.GetTransform(), {0, 0}, {100, 100});
    faded.SetColor(Color::White.WithAlpha(0.8f));
    Image& independent = scene.Add<Image>("independent", panel.GetTransform(), {100, 0}, {100, 100});
    auto& own = independent.GetSceneObject().AddComponent<CanvasGroup>();
    own.SetAlpha(0.6f);
    own.SetIgnoreParentGroups(true);

    const UiDrawList& list = scene.Draw();
    ASSERT_EQ(list.Quads().size(), 2u);
    // The image's own alpha takes part in the product: 0.8 * 0.5 * 0.5 = 0.2. The second image has
    // its own group at 0.6 and ignores the two above it; otherwise it would come out at 0.15.
    EXPECT_NEAR(list.Quads()[0].color.a, 0.2f, 1e-6f);
    EXPECT_NEAR(list.Quads()[1].color.a, 0.6f, 1e-6f);
    // Combined() covers the groups alone, 0.5 * 0.5, and leaves out the image's 0.8.
    EXPECT_NEAR(CanvasGroup::Combined(faded.GetSceneObject()).alpha, 0.25f, 1e-6f);

    // A fully faded branch draws nothing.
    window.GetSceneObject().GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    // The quad that remains is the independent image, whose group does not take in the window's
    // zero.
    EXPECT_EQ(scene.Draw().Quads().size(), 1u);
}

TEST(CanvasGroup, BranchThatDoesNotBlockRaycastsLetsTouchesThrough) {
    UiScene scene;
    Image& background = scene.Add<Image>("background", {0, 0}, {400, 400});
    RectTransform& popup = scene.Add("popup", {0, 0}, {400, 400});
    auto& group = popup.GetSceneObject().AddComponent<CanvasGroup>();
    Image& front = scene.Add<Image>("front", popup.GetTransform(), {100, 100}, {200, 200});
    auto& system = scene.world.System<CanvasSystem>();
    // The point lies within both images, so which one is returned shows whether the popup's branch
    // was considered.
    EXPECT_EQ(system.Raycast({200, 200}), &front);

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(system.Raycast({200, 200}), &background);
    group.SetBlocksRaycasts(true);
    group.SetEnabled(false);
    EXPECT_EQ(system.Raycast({200, 200}), &front) << "a disabled group changes nothing";
}

TEST(CanvasGroup, NotInteractableBranchStopsClicksAndShowsDisabledButtons) {
    UiScene scene;
    RectTransform& window = scene.Add("window", {0, 0}, {400, 400});
    auto& outer = window.GetSceneObject().AddComponent<CanvasGroup>();
    RectTransform& panel = scene.Add("panel", window.GetTransform(), {0, 0}, {400, 400});
    auto& inner = panel.GetSceneObject().AddComponent<CanvasGroup>();
    Image& image = scene.Add<Image>("button", panel.GetTransform(), {100, 100}, {200, 200});
    auto& button = image.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });

    struct Case {
        bool outerInteractable, innerInteractable, innerIgnoresParents;
        bool clicks;
    };
    // One group switched off above the button is enough to stop it, wherever it sits. In the last
    // row the outer group is off too, but the inner one ignores it, so the button works again.
    const Case cases[] = {
        {true, true, false, true},
        {false, true, false, false},
        {true, false, false, false},
        {false, true, true, true},
    };
    for (const Case& c : cases) {
        outer.SetInteractable(c.outerInteractable);
        inner.SetInteractable(c.innerInteractable);
        inner.SetIgnoreParentGroups(c.innerIgnoresParents);
        // The scene is shared by all rows, so the count restarts and the three group settings are
        // written anew for each row.
        clicks = 0;
        scene.Tap({200, 200});
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.outerInteractable << c.innerInteractable << c.innerIgnoresParents;
        EXPECT_EQ(button.IsInteractable(), c.clicks);
        const Color tint = scene.Draw().Quads()[0].color;
        // The tap has already been released, so a working button is back to its normal tint and
        // not the pressed one.
        EXPECT_EQ(tint, c.clicks ? button.GetColors().normal : button.GetColors().disabled);
    }
}

} // namespace
} // namespace Engine::UI
