/*
 * Drives the developer panel as a player would, by pressing labelled buttons and injecting taps,
 * and checks what changes in the level flow, the windows, the stored preferences and the game's
 * time scale. A scene struct builds the tools over a three-level flow, and its helpers step the
 * world after the input they send, so a check can follow directly. Most of the panel's buttons are
 * reached only after "DEV" has opened it. The level-loading test runs once for levels kept as
 * prefabs and once for levels kept as scenes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/shell/devtools/CreativeHelper.h"
#include "game/shell/devtools/DevActionOption.h"
#include "game/shell/devtools/DevDropDown.h"
#include "game/shell/devtools/DevPanelButton.h"
#include "game/shell/devtools/DevPanelWindow.h"
#include "game/shell/devtools/DevToolsTemplate.h"
#include "game/shell/devtools/FpsCounter.h"
#include "game/shell/devtools/FpsCounterDevOption.h"
#include "game/shell/devtools/HideAllUIButton.h"
#include "game/shell/devtools/LoadLevelDevOption.h"
#include "game/ui/MyButton.h"
#include "tests/game/shell/LevelFlowScene.h"

namespace Infrastructure::DevTools {
namespace {

using Infrastructure::Testing::LevelFlowScene;
using Infrastructure::Testing::LevelName;

// The developer tools over a level flow scene, as a developer run builds them.
struct DevScene {
    // With enabled false the tools are still built, and it is left to the panel button to take
    // itself out during the two frames stepped at the end.
    explicit DevScene(LevelManagerBaseType baseType = LevelManagerBaseType::Prefabs, bool enabled = true)
        : flow(3, false, baseType) {
        root = &DevToolsTemplate::Build(flow.world, {flow.flow.levelManagerController, flow.flow.sceneUI, {}}, enabled);
        // Built after the first level scene loaded, it would belong to that scene; the game builds it with its own.
        flow.world.DontDestroyOnLoad(*root);
        flow.Step(2);
    }

    // Searches inactive objects too, so tools on a closed panel, or a button that has switched
    // itself off, can still be found.
    template <typename T>
    T& Find() const {
        T* found = root->GetComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    DevPanelWindow& Panel() const { return Find<DevPanelWindow>(); }
    // Presses the panel button whose label is `text`.
    void Press(std::string_view text) {
        // Closed panels are searched as well, so a press can land on a hidden button; whether it
        // then does anything is the button's own decision. The first matching label wins. Labels
        // can change, as "Show FPS" becomes "Hide FPS", so callers pass the text shown at that
        // moment.
        for (auto* button : root->GetComponentsInChildren<UI::Buttons::MyButton>(true)) {
            auto* label = button->GetSceneObject().GetComponentInChildren<Engine::UI::Text>(true);
            if (label && label->GetText() == text) {
                button->GetButton()->Press();
                flow.Step(1);
                return;
            }
        }
        ADD_FAILURE() << "no button " << text;
    }
    // Press and release are both queued at one position before the world steps, which makes a tap
    // without any drag.
    void Touch(Engine::Vector2 position) {
        Engine::InputEvent down;
        down.position = position;
        flow.world.InjectInput(down);
        Engine::InputEvent up = down;
        up.type = Engine::InputEventType::PointerUp;
        flow.world.InjectInput(up);
        flow.Step(2);
    }

    // Owns the world that root lives in, so root is valid only as long as this member.
    LevelFlowScene flow;
    Engine::SceneObject* root = nullptr;
};

struct KindCase {
    const char* name;
    LevelManagerBaseType baseType;
};

constexpr KindCase kKinds[] = {{"prefabs", LevelManagerBaseType::Prefabs}, {"scenes", LevelManagerBaseType::Scenes}};

TEST(LoadLevelDevOption, ALevelLoadedFromThePanelIsTheOneTheNextCompletionGoesOnFrom) {
    // With three levels, two steps forward from index 0 select index 2. Completing that last level
    // wraps the index to 0 and marks all levels completed.
    for (const KindCase& kind : kKinds) {
        DevScene scene(kind.baseType);
        scene.Press("DEV");
        ASSERT_TRUE(scene.Panel().IsShown()) << kind.name;
        DevDropDown& dropDown = scene.Find<DevDropDown>();
        ASSERT_EQ(dropDown.Options().size(), 3u) << kind.name;
        // Prefab levels are listed by a readable number, scene levels by their scene name.
        EXPECT_EQ(dropDown.Options()[1], kind.baseType == LevelManagerBaseType::Prefabs ? "Level 1" : LevelName(1))
            << kind.name;
        scene.Press(">");
        scene.Press(">");
        EXPECT_EQ(scene.Find<LoadLevelDevOption>().CurrentLevelIndex(), 2) << kind.name;
        scene.Press("LOAD");
        EXPECT_FALSE(scene.Panel().IsShown()) << kind.name << ": loading a level closes the panel";
        scene.flow.Step(LevelFlowScene::kSettle);
        ASSERT_NE(scene.flow.CurrentLevel(), nullptr) << kind.name;
        EXPECT_EQ(scene.flow.CurrentLevel()->GetSceneObject().GetName(), LevelName(2)) << kind.name;
        EXPECT_EQ(scene.flow.Manager().CurrentLevelIndex(), 2) << kind.name;
        EXPECT_EQ(Statistics::CurrentLevelIndex(), 2) << kind.name;

        scene.flow.CompleteLevel();
        EXPECT_EQ(Statistics::CurrentLevelIndex(), 0) << kind.name << ": the last level was completed";
        EXPECT_TRUE(Statistics::AllLevelsCompleted()) << kind.name;
        EXPECT_EQ(scene.flow.Manager().CurrentLevelIndex(), 0) << kind.name;
    }
}

TEST(HideAllUIButton, TheTopRightCornerIsAFifthOfTheShorterSide) {
    // On 1080 × 1920 the corner is 1080 / 5 = 216 pixels, so it begins at x 864 and y 1704. The
    // second case misses by its x of 800 and the third by its y of 1700.
    const struct {
        Engine::Vector2 at;
        bool corner;
    } cases[] = {{{900.0f, 1800.0f}, true}, {{800.0f, 1800.0f}, false}, {{900.0f, 1700.0f}, false}, {{1079.0f, 1919.0f}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(HideAllUIButton::IsInCorner(c.at, {1080, 1920}), c.corner) << c.at.x << ", " << c.at.y;
    }
}

TEST(HideAllUIButton, HidesTheWindowsAndThePanelUntilTheCornerIsTapped) {
    DevScene scene;
    scene.Press("DEV");
    scene.Press("HIDE ALL UI");
    EXPECT_FALSE(scene.Panel().IsShown());
    EXPECT_FALSE(scene.flow.GameWindow().GetSceneObject().IsActiveSelf());
    // The height is within the corner's band, 900 against 960 - 108 = 852, but x 300 is short of
    // 540 - 108 = 432.
    scene.Touch({300.0f, 900.0f});
    EXPECT_FALSE(scene.flow.GameWindow().GetSceneObject().IsActiveSelf()) << "a tap elsewhere changes nothing";
    scene.Touch({500.0f, 900.0f});   // a 540 × 960 screen: its corner is 108 pixels
    EXPECT_TRUE(scene.flow.GameWindow().GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(scene.Find<HideAllUIButton>().IsHiding());
}

TEST(DevPanelButton, AButtonThatIsNotEnabledRemovesItselfAtStart) {
    DevScene scene(LevelManagerBaseType::Prefabs, false);
    EXPECT_FALSE(scene.Find<DevPanelButton>().GetSceneObject().IsActiveSelf());
}

TEST(FpsCounterDevOption, SwitchesTheCounterRelabelsAndStoresTheChoice) {
    DevScene scene;
    FpsCounter& counter = scene.Find<FpsCounter>();
    EXPECT_FALSE(counter.IsShow());
    scene.Press("Show FPS");
    EXPECT_FALSE(counter.IsShow()) << "a closed panel takes no touches";
    scene.Press("DEV");
    scene.Press("Show FPS");
    EXPECT_TRUE(counter.IsShow());
    // The fallback of -1 differs from both stored values, so a choice that was not saved fails
    // here instead of passing as off.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(FpsCounter::kShowFpsCounterKey, -1), 1);
    scene.flow.Step(60);
    EXPECT_EQ(counter.FramesPerSecond(), 60);
    scene.Press("Hide FPS");
    EXPECT_FALSE(counter.IsShow());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(FpsCounter::kShowFpsCounterKey, -1), 0);
    EXPECT_TRUE(scene.Panel().IsShown()) << "switching the counter keeps the panel open";
}

TEST(CreativeHelper, TheGameSpeedStaysWithinATenthAndTenTimes) {
    // Asking for 20 gives 10 and asking for 0.01 gives 0.1, while 2 lies within the range and
    // passes unchanged.
    const struct {
        float asked;
        float timeScale;
    } cases[] = {{20.0f, 10.0f}, {0.01f, 0.1f}, {2.0f, 2.0f}};
    DevScene scene;
    CreativeHelper& helper = scene.Find<CreativeHelper>();
    for (const auto& c : cases) {
        helper.SetGameSpeed(c.asked);
        helper.SetSpeed();
        EXPECT_FLOAT_EQ(scene.flow.world.GetTime().timeScale, c.timeScale) << c.asked;
        // The slider must report the limited speed, not the one asked for, or it would disagree
        // with the world's clock.
        EXPECT_FLOAT_EQ(helper.GameSliderSpeed(), c.timeScale) << c.asked;
    }
    scene.flow.world.GetTime().timeScale = 1.0f;
}

} // namespace
} // namespace Infrastructure::DevTools
