#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/ActionToPlay.h"
#include "tests/game/ui/WidgetScene.h"

namespace UI::Testing {
namespace {

// A prompt over the screen's lower left quarter.
class PromptScene : public WidgetScene {
public:
    explicit PromptScene(bool blockedControl) {
        Engine::SceneObject& object = Add("Prompt", {0.0f, 0.0f}, {270.0f, 480.0f});
        object.AddComponent<Engine::UI::CanvasGroup>();
        object.AddComponent<Engine::UI::Image>().SetColor(Engine::Color::Clear);
        object.AddComponent<Engine::UI::Button>();
        prompt = &object.AddComponent<ActionToPlay>();
        prompt->Init(blockedControl, 0.5f);
        token = ActionToPlay::OnComplete.Subscribe([this] { ++completions; });
        Step();
    }
    ~PromptScene() { ActionToPlay::OnComplete.Unsubscribe(token); }

    static constexpr Engine::Vector2 kOnPrompt{100.0f, 100.0f};
    static constexpr Engine::Vector2 kElsewhere{400.0f, 800.0f};

    ActionToPlay* prompt = nullptr;
    int completions = 0;
    Engine::EventToken token = 0;
};

TEST(ActionToPlay, AnyPressOfThePrimaryPointerCompletesTheShownPrompt) {
    struct Case {
        Engine::Vector2 position;
        int pointerId;
        int completions;
    };
    const Case cases[] = {
        {PromptScene::kOnPrompt, 0, 1},
        {PromptScene::kElsewhere, 0, 1},
        {PromptScene::kElsewhere, 1, 0},   // a second finger is not the primary pointer
    };
    for (const Case c : cases) {
        PromptScene scene(false);
        scene.prompt->ShowView();
        EXPECT_TRUE(ActionToPlay::Active());
        scene.Pointer(Engine::InputEventType::PointerDown, c.position, c.pointerId);
        scene.Step(5);
        scene.Pointer(Engine::InputEventType::PointerUp, c.position, c.pointerId);
        EXPECT_EQ(scene.completions, c.completions) << c.position.x << " finger " << c.pointerId;
    }
}

TEST(ActionToPlay, WithoutBlockedControlThePromptLetsTouchesThroughToTheGame) {
    PromptScene scene(false);
    scene.prompt->ShowView();
    EXPECT_FALSE(scene.prompt->GetComponent<Engine::UI::Image>()->IsRaycastTarget());
    EXPECT_FALSE(scene.prompt->GetComponent<Engine::UI::Button>()->GetInteractable());
}

TEST(ActionToPlay, WithBlockedControlOnlyATapOnThePromptCompletesIt) {
    PromptScene scene(true);
    scene.prompt->ShowView();
    scene.Tap(PromptScene::kElsewhere);
    EXPECT_EQ(scene.completions, 0);
    scene.Tap(PromptScene::kOnPrompt);
    EXPECT_EQ(scene.completions, 1);
}

TEST(ActionToPlay, AHiddenPromptCompletesNothingAndGoesAwayAfterItsFade) {
    PromptScene scene(false);
    scene.prompt->ShowView();
    scene.prompt->HideView();
    EXPECT_FALSE(ActionToPlay::Active());
    scene.Tap(PromptScene::kElsewhere);
    EXPECT_EQ(scene.completions, 0);
    EXPECT_TRUE(scene.prompt->GetSceneObject().IsActiveSelf()) << "still fading";
    scene.StepSeconds(0.6f);
    EXPECT_FALSE(scene.prompt->GetSceneObject().IsActiveSelf());

    scene.prompt->ShowView();
    EXPECT_TRUE(scene.prompt->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(scene.prompt->GetComponent<Engine::UI::CanvasGroup>()->GetAlpha(), 1.0f) << "shown at once";
    scene.Tap(PromptScene::kElsewhere);
    EXPECT_EQ(scene.completions, 1);
}

TEST(ActionToPlay, ShowingAgainDuringTheHideFadeKeepsThePrompt) {
    PromptScene scene(false);
    scene.prompt->ShowView();
    scene.prompt->HideView();
    scene.StepSeconds(0.2f);
    scene.prompt->ShowView();
    scene.StepSeconds(1.0f);
    EXPECT_TRUE(scene.prompt->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(ActionToPlay::Active());
}

TEST(ActionToPlay, ADestroyedShownPromptIsNoLongerActive) {
    PromptScene scene(false);
    scene.prompt->ShowView();
    scene.world.Destroy(scene.prompt->GetSceneObject());
    scene.Step();
    EXPECT_FALSE(ActionToPlay::Active());
}

} // namespace
} // namespace UI::Testing
