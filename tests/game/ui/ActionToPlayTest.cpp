/*
 * Exercises a start prompt: what completes it, when it counts as active, and how it shows and
 * hides. PromptScene builds one prompt object, counts the raises of the OnComplete event and
 * drives time and pointers through WidgetScene. Both OnComplete and Active are static, so they
 * reach across scenes, and each scene gives its subscription back when it goes. The first argument
 * of Init picks the mode: with false a press anywhere completes the shown prompt, with true only a
 * tap on it does.
 */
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
        // The lambda holds this scene's address, so the subscription must end before the scene
        // does.
        token = ActionToPlay::OnComplete.Subscribe([this] { ++completions; });
        Step();
    }
    // OnComplete outlives the scene. Without this, a prompt completed in a later scene would still
    // call the lambda and write to a destroyed counter.
    ~PromptScene() { ActionToPlay::OnComplete.Unsubscribe(token); }

    // The prompt covers 0 to 270 across and 0 to 480 up, so this point is inside it, while 400,
    // 800 lies outside on both axes.
    static constexpr Engine::Vector2 kOnPrompt{100.0f, 100.0f};
    static constexpr Engine::Vector2 kElsewhere{400.0f, 800.0f};

    ActionToPlay* prompt = nullptr;
    int completions = 0;
    Engine::EventToken token = 0;
};

// The platform layer reports the mouse as pointer 0 and fingers from 1, so a phone's first touch is 1.
TEST(ActionToPlay, APressOfTheMouseOrAnyFingerCompletesTheShownPromptOnce) {
    struct Case {
        Engine::Vector2 position;
        int pointerId;
    };
    constexpr Case kCases[] = {
        {PromptScene::kOnPrompt, 0},
        {PromptScene::kElsewhere, 0},
        {PromptScene::kElsewhere, 1},
        {PromptScene::kOnPrompt, 1},
        {PromptScene::kElsewhere, 2},
    };
    // Each case gets a new scene, so its count starts from zero and no earlier pointer is still
    // down.
    for (const Case c : kCases) {
        PromptScene scene(false);
        scene.prompt->ShowView();
        EXPECT_TRUE(ActionToPlay::Active());
        scene.Pointer(Engine::InputEventType::PointerDown, c.position, c.pointerId);
        // The interface hides the prompt on completion; held or lifted, the touch completes nothing more.
        scene.prompt->HideView();
        // Five frames with the pointer held, then the release: a prompt that reacted to either
        // would bring the count to 2.
        scene.Step(5);
        scene.Pointer(Engine::InputEventType::PointerUp, c.position, c.pointerId);
        EXPECT_EQ(scene.completions, 1) << c.position.x << " pointer " << c.pointerId;
    }
}

// A window built inactive sets its prompt up before the prompt's creation call.
TEST(ActionToPlay, SetUpBeforeItsCreationThePromptStillLetsTouchesThrough) {
    WidgetScene scene;
    Engine::SceneObject& window = scene.Add("Window", {0.0f, 0.0f}, {540.0f, 960.0f});
    // The window must be off before the prompt is added under it; that puts Init ahead of the
    // creation call, which waits for the activation below.
    window.SetActive(false);
    Engine::SceneObject& object = scene.Add("Prompt", {0.0f, 0.0f}, {540.0f, 960.0f}, &window.GetTransform());
    object.AddComponent<Engine::UI::CanvasGroup>();
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<Engine::UI::Button>();
    auto& prompt = object.AddComponent<ActionToPlay>();
    prompt.Init(false, 0.5f);
    window.SetActive(true);
    // Read after the activation, so a creation call that undid what Init set would be caught here.
    EXPECT_FALSE(object.GetComponent<Engine::UI::Image>()->IsRaycastTarget());
    EXPECT_FALSE(object.GetComponent<Engine::UI::Button>()->GetInteractable());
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
    // The miss comes first, so the count of 1 below can only stem from the tap on the prompt.
    scene.Tap(PromptScene::kElsewhere);
    EXPECT_EQ(scene.completions, 0);
    scene.Tap(PromptScene::kOnPrompt);
    EXPECT_EQ(scene.completions, 1);
}

TEST(ActionToPlay, AHiddenPromptCompletesNothingAndGoesAwayAfterItsFade) {
    PromptScene scene(false);
    scene.prompt->ShowView();
    scene.prompt->HideView();
    // Active drops inside HideView, while the object itself stays on until the fade is over.
    EXPECT_FALSE(ActionToPlay::Active());
    scene.Tap(PromptScene::kElsewhere);
    EXPECT_EQ(scene.completions, 0);
    EXPECT_TRUE(scene.prompt->GetSceneObject().IsActiveSelf()) << "still fading";
    // Outlasts the 0.5 given to Init, after which the object has switched itself off.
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
    // The hide is 0.2 s old here. The 1.0 s that follows runs well past its end, so a hide left
    // running would have switched the object off.
    scene.prompt->ShowView();
    scene.StepSeconds(1.0f);
    EXPECT_TRUE(scene.prompt->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(ActionToPlay::Active());
}

TEST(ActionToPlay, ADestroyedShownPromptIsNoLongerActive) {
    PromptScene scene(false);
    scene.prompt->ShowView();
    scene.world.Destroy(scene.prompt->GetSceneObject());
    // A frame passes before the check, so Active is not required to change inside Destroy itself.
    scene.Step();
    EXPECT_FALSE(ActionToPlay::Active());
}

} // namespace
} // namespace UI::Testing
