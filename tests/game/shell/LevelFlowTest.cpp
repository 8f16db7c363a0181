/*
 * Plays the level flow from the outside, through taps, window buttons and level events, and checks
 * the window shown, the level that stands, the stored counters and the log. The usual path is a
 * built scene that waits for a tap, a win or a loss, and a button that leads on to the next level
 * or back into the same one. Levels come from one of two managers, one building templates and one
 * loading scenes; the loss tests run over both, and separate tests pin down how each treats a
 * stored index outside its list. Counters that the first level must find are written between
 * constructing the scene unbuilt and calling Build().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/shell/SceneBasedLevelManager.h"
#include "game/ui/ActionToPlay.h"
#include "game/services/analytics/MyAnalyticsManager.h"
#include "tests/game/shell/LevelFlowScene.h"
#include "tests/support/RecordingAnalyticsClient.h"

namespace Infrastructure::Testing {
namespace {

using Engine::PlayerPrefs;

std::string LevelTitle(LevelFlowScene& scene) { return scene.GameWindow().CurrentLevelText()->GetText(); }
std::string CompletedTitle(LevelFlowScene& scene) {
    return scene.SceneUI().GetVictoryWindow()->CompletedLevelNumberText()->GetText();
}

TEST(LevelFlow, AFreshInstallPlaysTheFirstLevelBehindTheTapToPlayPrompt) {
    LevelFlowScene scene;
    ASSERT_NE(scene.CurrentLevel(), nullptr);
    EXPECT_EQ(scene.CurrentLevel()->GetSceneObject().GetName(), LevelName(0));
    EXPECT_EQ(scene.Window(), "game");
    EXPECT_EQ(LevelTitle(scene), "LEVEL 1");
    EXPECT_TRUE(UI::ActionToPlay::Active());
    EXPECT_FALSE(scene.CurrentLevel()->LevelStarted());
    ASSERT_NE(scene.Character(), nullptr);
    EXPECT_TRUE(scene.Character()->IsActiveInHierarchy());
    EXPECT_EQ(scene.Character()->GetTransform().GetPosition(), kStart);

    scene.Tap();
    EXPECT_TRUE(scene.CurrentLevel()->LevelStarted());
    EXPECT_FALSE(UI::ActionToPlay::Active());
}

TEST(LevelFlow, CompletingALevelShowsItsNumberAndAdvancesTheCounters) {
    LevelFlowScene scene(3);
    scene.Tap();
    scene.Win();
    EXPECT_EQ(scene.Window(), "victory");
    // The window names the level just finished while the counters have already moved on: the
    // zero-based index goes from 0 to 1 and the player's level from 1 to 2.
    EXPECT_EQ(CompletedTitle(scene), "LEVEL 1 COMPLETED");
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 1);
    EXPECT_EQ(Statistics::PlayerLevel(), 2);
    EXPECT_TRUE(scene.store.FlushAtFrameEnd()) << "the counters ask for a flush at once";
    // Despite its name the key holds the zero-based index. The default of -1 tells a missing key
    // from a stored value.
    EXPECT_EQ(scene.store.OpenOnDisk()->GetInt("CurrentLevelNumber", -1), 1);

    scene.PressContinue();
    EXPECT_EQ(scene.Window(), "game");
    EXPECT_EQ(scene.CurrentLevel()->GetSceneObject().GetName(), LevelName(1));
    EXPECT_EQ(LevelTitle(scene), "LEVEL 2");
    EXPECT_FALSE(scene.CurrentLevel()->LevelStarted()) << "a fresh level waits for the tap again";
}

TEST(LevelFlow, WithoutTheRandomizerTheLevelsLoopWhileTheLevelNumberKeepsRising) {
    LevelFlowScene scene(3);
    std::vector<int> played;
    for (int completion = 0; completion < 7; ++completion) {
        played.push_back(scene.Manager().CurrentLevelIndex());
        // Read before the completion of this round, so it is false for rounds 0 to 2 and turns
        // true once the third level has been won. It then stays true while the list loops.
        EXPECT_EQ(Statistics::AllLevelsCompleted(), completion >= 3) << completion;
        scene.CompleteLevel();
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    // The level number starts at 1 and grows by one with each of the seven wins, whatever index is
    // played.
    EXPECT_EQ(Statistics::PlayerLevel(), 8);
    EXPECT_EQ(LevelTitle(scene), "LEVEL 8");
}

// After the ordered pass, every run of n levels is one cycle of the picker: all n once, and the
// level just played never comes straight back, across cycles and at the end of the ordered pass.
TEST(LevelFlow, WithTheRandomizerEveryCycleVisitsEachLevelOnceWithoutABackToBackRepeat) {
    // A count of 1 is left out because a single level cannot avoid following itself; the next test
    // covers it.
    for (int count : {2, 3, 4}) {
        for (int seed : {1, 2, 3, 11}) {
            LevelFlowScene scene(count, true, LevelManagerBaseType::Prefabs, seed);
            std::vector<int> played;
            for (int completion = 0; completion < count * 4; ++completion) {
                played.push_back(scene.Manager().CurrentLevelIndex());
                scene.CompleteLevel();
            }
            for (int i = 0; i < count; ++i) EXPECT_EQ(played[static_cast<size_t>(i)], i) << "ordered first pass";
            for (size_t i = 1; i < played.size(); ++i) {
                EXPECT_NE(played[i], played[i - 1]) << "count " << count << " seed " << seed << " at " << i;
            }
            // With a count of 3 there are 12 plays: 0 to 2 are the ordered pass, and 3 to 5, 6 to
            // 8 and 9 to 11 are the cycles. The set drops duplicates, so a level played twice in
            // one cycle leaves fewer than 3 entries.
            for (size_t cycle = static_cast<size_t>(count); cycle + count <= played.size(); cycle += count) {
                const std::set<int> visited(played.begin() + static_cast<std::ptrdiff_t>(cycle),
                                            played.begin() + static_cast<std::ptrdiff_t>(cycle + count));
                EXPECT_EQ(static_cast<int>(visited.size()), count) << "count " << count << " seed " << seed;
            }
        }
    }
}

TEST(LevelFlow, WithASingleLevelTheRandomizerAlwaysPicksIt) {
    LevelFlowScene scene(1, true);
    for (int completion = 0; completion < 4; ++completion) {
        EXPECT_EQ(scene.Manager().CurrentLevelIndex(), 0);
        scene.CompleteLevel();
    }
    EXPECT_TRUE(Statistics::AllLevelsCompleted());
    EXPECT_EQ(Statistics::PlayerLevel(), 5);
}

// The level played after a restart of the game did not come from the picker: its first random
// pick must still not repeat it.
TEST(LevelFlow, TheFirstRandomPickAfterAGameRestartIsNotTheLevelJustPlayed) {
    // The seed also chooses the level to resume, seed % 3, so each of the three levels is tried
    // with four different seeds and a repeat by chance is likely to show.
    for (int seed = 0; seed < 12; ++seed) {
        LevelFlowConfig config = TestConfig(3, true, LevelManagerBaseType::Prefabs);
        LevelFlowScene scene(config, seed, false);
        // Puts the store into the state of a game whose ordered pass is over, before the manager
        // reads it in Build().
        Statistics::SetAllLevelsCompleted(true);
        Statistics::SetCurrentLevelIndex(seed % 3);
        scene.Build();
        ASSERT_EQ(scene.Manager().CurrentLevelIndex(), seed % 3);
        // The continue button is not needed: the next index is picked and stored at the win
        // itself.
        scene.Win();
        EXPECT_NE(Statistics::CurrentLevelIndex(), seed % 3) << "seed " << seed;
    }
}

TEST(LevelFlow, AStoredIndexOutsideTheListIsClampedForTheTemplateManager) {
    struct Case {
        int stored;
        int played;
    };
    // Three levels make 0 to 2 the valid range. Below it the first level is played, above it the
    // last, so both -4 and -1 give 0, and both 3 and 40 give 2.
    const Case cases[] = {{-4, 0}, {-1, 0}, {0, 0}, {2, 2}, {3, 2}, {40, 2}};
    for (const Case c : cases) {
        LevelFlowConfig config = TestConfig(3, false, LevelManagerBaseType::Prefabs);
        LevelFlowScene scene(config, 1, false);
        Statistics::SetCurrentLevelIndex(c.stored);
        scene.Build();
        ASSERT_NE(scene.CurrentLevel(), nullptr) << c.stored;
        EXPECT_EQ(scene.Manager().CurrentLevelIndex(), c.played) << c.stored;
        EXPECT_EQ(scene.CurrentLevel()->GetSceneObject().GetName(), LevelName(c.played)) << c.stored;
        // An index past the list is left for a longer list; a negative one no run writes reads as 0.
        EXPECT_EQ(Statistics::CurrentLevelIndex(), std::max(c.stored, 0)) << c.stored;
        scene.Win();
        // The next index follows from the level played, not from the stored number: 40 plays level
        // 2, the last, and wraps to 0, while -4 plays level 0 and moves on to 1.
        EXPECT_EQ(Statistics::CurrentLevelIndex(), c.played == 2 ? 0 : c.played + 1) << c.stored;
    }
}

TEST(LevelFlow, RestartInGameDoesNothingBeforeTheTap) {
    LevelFlowScene scene;
    ::Testing::AnalyticsScope analytics(scene.world);
    Level* level = scene.CurrentLevel();
    Engine::ScopedLogCapture log;
    // RESTART and YES are both pressed, so the request gets through the question and is dropped
    // because the level has not started. It must then cost neither an analytics event nor an
    // advertisement.
    scene.PressRestartInGame();
    EXPECT_EQ(scene.CurrentLevel(), level) << "the same level, not rebuilt";
    EXPECT_EQ(analytics.client->Count("level_restart"), 0);
    EXPECT_FALSE(log.Contains("InterstitialShow"));
}

TEST(LevelFlow, RestartInGameAfterTheTapSavesTheBalanceAndRebuildsTheSameLevel) {
    LevelFlowScene scene;
    ::Testing::AnalyticsScope analytics(scene.world);
    // Moves on to index 1, so that rebuilding the same level can be told from falling back to the
    // first one.
    scene.CompleteLevel();
    scene.Tap();
    Gameplay::Resources::ResourceHandler::AddResource(Enums::ResourceType::Money, 25, false);
    // The money is not in the store yet, so the 25 found there later was written by the restart.
    ASSERT_FALSE(PlayerPrefs::HasKey("IntDataValue Money"));
    // A Ref can still be asked whether its object is alive after the rebuild, when a plain pointer
    // would dangle.
    Engine::Ref<Level> old(scene.CurrentLevel());
    Engine::Ref<Engine::SceneObject> oldCharacter(scene.Character());

    Engine::ScopedLogCapture log;
    scene.PressRestartInGame();
    EXPECT_EQ(PlayerPrefs::GetInt("IntDataValue Money", 0), 25);
    EXPECT_EQ(analytics.client->Count("level_restart"), 1);
    EXPECT_EQ(log.Count("[MyAds] InterstitialShow"), 1);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_FALSE(oldCharacter.IsAlive()) << "the character belongs to the level";
    ASSERT_NE(scene.CurrentLevel(), nullptr);
    EXPECT_EQ(scene.CurrentLevel()->GetSceneObject().GetName(), LevelName(1));
    EXPECT_EQ(scene.Manager().CurrentLevelIndex(), 1);
    EXPECT_FALSE(scene.CurrentLevel()->LevelStarted());
    EXPECT_EQ(scene.Window(), "game");
    EXPECT_TRUE(UI::ActionToPlay::Active());
}

TEST(LevelFlow, RestartAsksFirstAndNoKeepsTheLevel) {
    LevelFlowScene scene;
    scene.Tap();
    Engine::Ref<Level> old(scene.CurrentLevel());
    UI::Windows::RestartConfirmation* question = scene.GameWindow().GetRestartConfirmation();
    ASSERT_NE(question, nullptr);
    scene.Press(scene.GameWindow().RestartButton());
    EXPECT_TRUE(question->IsAsking());
    // Press() has already run kSettle frames, so a rebuild that was only delayed would have shown
    // by now.
    EXPECT_EQ(scene.CurrentLevel(), old.Get()) << "nothing is rebuilt before the answer";
    scene.Press(question->NoButton());
    EXPECT_FALSE(question->IsAsking());
    EXPECT_EQ(scene.CurrentLevel(), old.Get());
    EXPECT_TRUE(scene.CurrentLevel()->LevelStarted()) << "play goes on";
    scene.PressRestartInGame();
    EXPECT_FALSE(old.IsAlive()) << "YES rebuilds it";
}

TEST(LevelFlow, ATapOnRestartTwiceBeforeTheLevelReloadsRebuildsItOnce) {
    LevelFlowScene scene;
    scene.Tap();
    Engine::ScopedLogCapture log;
    // The buttons are pressed directly because Press() steps 60 frames after each one, which would
    // let the level reload in between. Here all four presses fall before the next frame.
    scene.GameWindow().RestartButton()->GetButton()->Press();
    scene.GameWindow().RestartButton()->GetButton()->Press();
    scene.GameWindow().GetRestartConfirmation()->YesButton()->GetButton()->Press();
    scene.GameWindow().GetRestartConfirmation()->YesButton()->GetButton()->Press();
    scene.Step(LevelFlowScene::kSettle);
    // LevelStart is logged when a level loads, without a tap. The capture began after the first
    // level had loaded, so the one line counted is that of the rebuilt level.
    EXPECT_EQ(log.Count("[MyAnalytics] LevelStart"), 1);
}

TEST(LevelFlow, TheOldLevelIsGoneBeforeTheNewOneReadsWhatItSaved) {
    LevelFlowScene scene;
    // A probe reads the counter when created and stores that value plus one when destroyed. The
    // readings run 0, 1, 2 only if each old level is destroyed before its successor is created; in
    // the other order the restarted level would still read 0.
    EXPECT_EQ(scene.Probe()->readAtCreation, 0);
    scene.Tap();
    scene.PressRestartInGame();
    EXPECT_EQ(scene.Probe()->readAtCreation, 1) << "the restarted level reads what the old one saved";
    scene.CompleteLevel();
    EXPECT_EQ(scene.Probe()->readAtCreation, 2) << "and so does the next level";
}

TEST(LevelFlow, AManagerThatGoesWhileItsLevelLoadsIsNotCalledAtThatLevelsFirstFrame) {
    LevelFlowScene scene;
    LevelManagerBase& manager = scene.Manager();
    // No frame is stepped after this call, so the level exists while its OnLevelLoaded is still to
    // come.
    manager.LoadLevel(1);
    const Engine::Ref<Level> loading(manager.CurrentLevel());
    ASSERT_TRUE(loading);
    ASSERT_TRUE(loading->OnLevelLoaded.HasSubscribers()) << "the manager waits for the level's first frame";

    // The level stands under its holder, so it outlives the manager.
    scene.world.DestroyImmediate(manager.GetSceneObject());
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->OnLevelLoaded.HasSubscribers());
    // Runs the first frame of the level left behind; a handler still subscribed would be called
    // here on a destroyed manager.
    scene.Step();
}

// One kind of manager to run a test with; the name appears in failure messages to tell which kind
// broke.
struct LossCase {
    const char* name;
    LevelManagerBaseType baseType;
};
constexpr LossCase kManagerKinds[] = {{"prefabs", LevelManagerBaseType::Prefabs},
                                     {"scenes", LevelManagerBaseType::Scenes}};

TEST(LevelFlow, ARestartAfterALossSendsTheCharacterHomeInTheSameLevel) {
    for (const LossCase kind : kManagerKinds) {
        LevelFlowScene scene(2, false, kind.baseType);
        ASSERT_NE(scene.CurrentLevel(), nullptr) << kind.name;
        scene.Tap();
        Level* level = scene.CurrentLevel();
        Engine::SceneObject* character = scene.Character();
        scene.Probe()->readAtCreation = 40;   // stands for the level's progress
        character->GetTransform().SetPosition({6.0f, 0.0f, 2.0f});

        scene.Lose();
        EXPECT_EQ(scene.Window(), "losing") << kind.name;
        scene.PressRestartOnLose();
        EXPECT_EQ(scene.Window(), "game") << kind.name;
        EXPECT_TRUE(UI::ActionToPlay::Active()) << kind.name;
        EXPECT_EQ(scene.CurrentLevel(), level) << kind.name << ": not reloaded";
        EXPECT_EQ(scene.Character(), character) << kind.name;
        EXPECT_EQ(character->GetTransform().GetPosition(), kHome) << kind.name;
        EXPECT_EQ(scene.Pets()->respawns, 1) << kind.name;
        // A rebuilt level would read 41 here, because the old probe stores its value plus one when
        // destroyed. Finding 40 shows that the level's objects were kept, not just created again
        // in the same state.
        EXPECT_EQ(scene.Probe()->readAtCreation, 40) << kind.name << ": the level keeps its state";
        EXPECT_EQ(Statistics::CurrentLevelIndex(), 0) << kind.name;
    }
}

// The scene-based manager lets go of the level on a loss; playing on must win or lose it again.
TEST(LevelFlow, AfterARestartFromALossTheLevelCanBeLostAndWonAgain) {
    for (const LossCase kind : kManagerKinds) {
        LevelFlowScene scene(2, false, kind.baseType);
        scene.Tap();
        scene.Lose();
        scene.PressRestartOnLose();
        // The tap prompt is back after the return home, so every round begins with a tap. The
        // second loss shows that the manager listens to the level again after the first, and the
        // win below shows the same for victories.
        scene.Tap();
        scene.Lose();
        EXPECT_EQ(scene.Window(), "losing") << kind.name;
        scene.PressRestartOnLose();
        scene.Tap();
        scene.Win();
        EXPECT_EQ(scene.Window(), "victory") << kind.name;
        // The two losses leave the index at 0; only the win moves it to 1.
        EXPECT_EQ(Statistics::CurrentLevelIndex(), 1) << kind.name;
        scene.PressContinue();
        ASSERT_NE(scene.CurrentLevel(), nullptr) << kind.name;
        EXPECT_EQ(scene.Manager().CurrentLevelIndex(), 1) << kind.name;
    }
}

TEST(LevelFlow, ALevelWithoutAHomePointSendsTheCharacterBackToItsStart) {
    LevelFlowConfig config = TestConfig(1, false, LevelManagerBaseType::Prefabs);
    // Must come after TestConfig, which registers a level with a home point under the same name;
    // this registration takes its place. The scene is then given the finished config, so the name
    // is not registered again.
    RegisterTestLevel(LevelName(0), false);
    LevelFlowScene scene(config, 1);
    scene.Tap();
    scene.Character()->GetTransform().SetPosition({6.0f, 0.0f, 2.0f});
    scene.Lose();
    scene.PressRestartOnLose();
    EXPECT_EQ(scene.Character()->GetTransform().GetPosition(), kStart);
}

TEST(LevelFlow, ACompletedLevelIsNeitherWonAgainNorLost) {
    LevelFlowScene scene;
    scene.Tap();
    scene.Win();
    // The completed level still stands behind the victory window, so it can receive a second win
    // and then a loss.
    scene.Win();
    scene.Pets()->LoseAllPets.Raise();
    scene.Step(LevelFlowScene::kSettle);
    // Had the second win counted, the player's level would be 3 and the index 2.
    EXPECT_EQ(Statistics::PlayerLevel(), 2);
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 1);
    EXPECT_EQ(scene.Window(), "victory");
}

TEST(LevelFlow, WalkingIntoTheFinishZoneWinsTheLevel) {
    LevelFlowScene scene;
    scene.Tap();
    // The zone has a radius of 1 and the character's sphere one of 0.3, so 4 units to the side is
    // well clear, while the 0.5 used below lies inside. The character is placed directly, and the
    // overlap is noticed while the world steps.
    scene.Character()->GetTransform().SetPosition(kFinish + Engine::Vector3(4.0f, 0.0f, 0.0f));
    scene.Step(10);
    EXPECT_EQ(scene.Window(), "game") << "beside the zone";
    scene.Character()->GetTransform().SetPosition(kFinish + Engine::Vector3(0.5f, 0.0f, 0.0f));
    scene.Step(LevelFlowScene::kSettle);
    EXPECT_EQ(scene.Window(), "victory");
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 1);
}

TEST(LevelFlow, TheCharacterIsGivenTheLevelsHouseOnceWhenCreated) {
    LevelFlowScene scene;
    EXPECT_EQ(scene.Pets()->houseCalls, 1);
    // Creation alone does not count as a respawn; that call belongs to the return home after a
    // loss.
    EXPECT_EQ(scene.Pets()->respawns, 0);
}

TEST(LevelFlow, TheProgressOfTheLevelDrivesTheGameWindowsBarUntilTheLevelEnds) {
    LevelFlowScene scene;
    scene.Tap();
    scene.CurrentLevel()->SetProgress(LevelProgress(25.0f, 0.0f, 100.0f));
    // A value of 25 on the range from 0 to 100 fills a quarter of the bar.
    EXPECT_FLOAT_EQ(scene.GameWindow().ProgressImage()->GetFillAmount(), 0.25f);
    scene.Lose();
    scene.CurrentLevel()->SetProgress(LevelProgress(75.0f, 0.0f, 100.0f));
    // The bar shows neither 0.75 nor the earlier 0.25, so by now it has been emptied as well as
    // cut off from the level. The restart below connects it again, although the level is the same
    // object.
    EXPECT_FLOAT_EQ(scene.GameWindow().ProgressImage()->GetFillAmount(), 0.0f) << "not heard while lost";
    scene.PressRestartOnLose();
    scene.CurrentLevel()->SetProgress(LevelProgress(50.0f, 0.0f, 100.0f));
    EXPECT_FLOAT_EQ(scene.GameWindow().ProgressImage()->GetFillAmount(), 0.5f);
}

TEST(LevelFlow, TheLevelTitleFadesAfterTheTapAndIsOpaqueAgainOnTheNextLevel) {
    LevelFlowScene scene;
    // The text belongs to the game window, which outlives the levels, so the reference stays valid
    // across the change of level.
    Engine::UI::Text& title = *scene.GameWindow().CurrentLevelText();
    EXPECT_EQ(title.GetColor(), Engine::Color::White);
    scene.Tap();
    // 120 frames are two seconds at kFrame, which covers the whole fade.
    scene.Step(120);
    EXPECT_FLOAT_EQ(title.GetColor().a, 0.0f);
    scene.CompleteLevel();
    EXPECT_EQ(title.GetColor(), Engine::Color::White);
    EXPECT_EQ(title.GetText(), "LEVEL 2");
}

TEST(LevelFlow, TheManagerReportsTheLevelCountAndRandomizerToAnalytics) {
    using Zorvane::Scripts::MyAnalytics::MyAnalyticsManager;
    ::Testing::AnalyticsScope::Reset();
    // Set to the opposite of what the scene is given, so that a true value afterwards must come
    // from the manager.
    MyAnalyticsManager::SetLevelsRandomizer(false);
    // Has to start before the scene is constructed, since the constructor already loads the first
    // level and logs its start.
    Engine::ScopedLogCapture log;
    LevelFlowScene scene(3, true);
    EXPECT_EQ(MyAnalyticsManager::UniqueLevelsCount(), 3);
    EXPECT_TRUE(MyAnalyticsManager::LevelsRandomizer());
    // The line pairs the one-based level number with the zero-based index, which serves as the
    // level's name.
    EXPECT_EQ(log.Count("[MyAnalytics] LevelStart: currentLevel: 1 levelName: 0 "), 1);
    ::Testing::AnalyticsScope::Reset();
}

TEST(LevelFlow, TheControllerKeepsOnlyTheManagerOfTheConfiguredKind) {
    for (const LossCase kind : kManagerKinds) {
        LevelFlowScene scene(2, false, kind.baseType);
        Engine::SceneObject& object = scene.flow.levelManagerController->GetSceneObject();
        // Asking for the base class finds managers of either kind, so a leftover one of the other
        // kind would make the size 2.
        EXPECT_EQ(object.GetComponents<LevelManagerBase>().size(), 1u) << kind.name;
        EXPECT_EQ(LevelManagerController::BaseType, kind.baseType) << kind.name;
    }
}

TEST(LevelFlow, ALevelSceneWithoutALevelIsReportedAndLeavesTheWindowsHidden) {
    LevelFlowConfig config = TestConfig(1, false, LevelManagerBaseType::Scenes);
    LevelFlowScene scene(config, 1, false);
    // Puts a scene that holds a single plain object under the name the manager will load for its
    // first level.
    scene.world.Scenes().AddToBuildList("Empty", LevelName(0), [](Engine::World& w) { w.CreateObject("Nothing"); });
    Engine::ScopedLogCapture log;
    // Called directly because Build() would first register the proper level scenes for this
    // manager kind.
    scene.flow = BuildLevelFlow(scene.world, scene.config);
    scene.Step(LevelFlowScene::kSettle);
    // The message says that no Level component was found on the scene being loaded.
    EXPECT_EQ(log.Count("Не найден компонент Level на подгружаемой сцене."), 1);
    EXPECT_EQ(scene.CurrentLevel(), nullptr);
    EXPECT_EQ(scene.Window(), "none");
}

TEST(LevelFlow, TheSceneManagerStartsOverAtTheFirstSceneForAStoredIndexOutsideTheList) {
    // With two scenes, 2 is the first index past the end. Where the template manager would play
    // the last level for 9 and leave the 9 stored, this one plays the first and writes 0 back.
    for (int stored : {-2, 2, 9}) {
        LevelFlowConfig config = TestConfig(2, false, LevelManagerBaseType::Scenes);
        LevelFlowScene scene(config, 1, false);
        Statistics::SetCurrentLevelIndex(stored);
        scene.Build();
        ASSERT_NE(scene.CurrentLevel(), nullptr) << stored;
        EXPECT_EQ(scene.Manager().CurrentLevelIndex(), 0) << stored;
        EXPECT_EQ(Statistics::CurrentLevelIndex(), 0) << stored;
    }
}

TEST(LevelFlow, TheSceneManagerReportsTheLoadsProgressUntilItIsDone) {
    LevelFlowConfig config = TestConfig(2, false, LevelManagerBaseType::Scenes);
    std::vector<float> progress;
    // Set before the scene exists, because the first load already happens inside the scene's
    // constructor.
    SceneBasedLevelManager::OnSceneChangeProgressChanged = [&progress](float value) { progress.push_back(value); };
    {
        LevelFlowScene scene(config, 1);
        // Each load adds a single report of 1, so the list grows by one entry with each level
        // loaded.
        EXPECT_EQ(progress, (std::vector<float>{1.0f}));
        scene.CompleteLevel();
        EXPECT_EQ(progress, (std::vector<float>{1.0f, 1.0f}));
        EXPECT_EQ(scene.Manager().CurrentLevelIndex(), 1);
    }
    // Both members are static and outlive the scene. The callback holds a reference to the local
    // vector, so it must be cleared before this test returns, or a load in a later test would
    // write into a vector that is gone. The operation of the last load is dropped for the same
    // reason: nothing of this world should reach the next test.
    SceneBasedLevelManager::OnSceneChangeProgressChanged = nullptr;
    SceneBasedLevelManager::AsyncOperationBasedOnCurrentLevelScene.reset();
}

} // namespace
} // namespace Infrastructure::Testing
