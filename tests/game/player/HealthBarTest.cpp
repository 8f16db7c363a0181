/*
 * Drives one health bar from a Health on a separate object and reads the result back through the
 * fill image, so a change travels from Health to the bar's value and then, over time, to the fill
 * amount. The steps depend on each other: the bar is wired while its object is being constructed,
 * Init fills it, a hit eases it down, and deactivating its object cuts it off.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/HealthBar.h"
#include "tests/game/ui/WidgetScene.h"

namespace Gameplay::Characters {
namespace {

TEST(HealthBar, ItIsFullAtEachInitialisationAndEasesToEveryChangeWhileEnabled) {
    UI::Testing::WidgetScene scene;
    Health& health = scene.world.CreateObject("Character").AddComponent<Health>();
    HealthBar* bar = nullptr;
    Engine::UI::Image* fill = nullptr;
    scene.world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = scene.Add("Bar", {0.0f, 0.0f}, {200.0f, 20.0f});
        auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
        Engine::SceneObject& fillObject = w.CreateObject("Fill", &root.GetTransform());
        fill = &fillObject.AddComponent<Engine::UI::Image>();
        fill->SetType(Engine::UI::ImageType::Filled);
        bar = &root.AddComponent<HealthBar>();
        bar->Setup({nullptr, fill, nullptr, &group, nullptr}, {});
        bar->SetHealth(&health);
        return root;
    });
    health.Init(80.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(bar->MaxValue(), 80.0f);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1.0f) << "full at once";
    health.Decrease(20.0f);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 60.0f);
    // The target is 60 / 80 = 0.75, and no frame has run since the hit, so the fill must still lie
    // above it.
    EXPECT_GT(fill->GetFillAmount(), 0.75f) << "easing, not jumping";
    scene.StepSeconds(0.3f);
    EXPECT_NEAR(fill->GetFillAmount(), 0.75f, 1e-4f);

    bar->GetSceneObject().SetActive(false);
    health.Decrease(40.0f);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 60.0f) << "a disabled bar follows nothing";
}

} // namespace
} // namespace Gameplay::Characters
