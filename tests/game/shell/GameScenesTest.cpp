/*
 * Checks the hand-over from the loader scene to the game scene, and which objects live through a
 * scene change. A load is requested first and carried out by the next world step, so the tests
 * step one frame at a time and look at what exists after it. The scenes have to be registered with
 * the world before one is loaded.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/AuthoredData.h"
#include "game/shell/GameScenes.h"
#include "game/shell/KeepAcrossScenes.h"
#include "game/shell/Loader.h"
#include "game/shell/MainController.h"

TEST(GameScenes, TheLoaderHandsOverToTheGameSceneWhichSetsSixtyFramesPerSecond) {
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    Engine::ScopedLogCapture quiet;   // the level's templates are not registered here
    // The level flow refuses a character template that is not registered; a bare one stands in.
    Engine::Templates::Register("Player",
                                [](Engine::World& w) -> Engine::SceneObject& { return w.CreateObject("Player"); });
    Engine::World world;
    Game::RegisterGameScenes(world);
    world.Scenes().LoadScene(Game::kLoaderScene);
    // This step brings in the loader scene, whose loader asks for the game scene; the next step
    // carries that out.
    world.Step(1.0f / 60.0f);
    EXPECT_NE(world.FindFirstObjectOfType<Infrastructure::Loader>(), nullptr);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.FindFirstObjectOfType<Infrastructure::Loader>(), nullptr) << "the loader scene is replaced";
    EXPECT_NE(world.FindFirstObjectOfType<Infrastructure::MainController>(), nullptr);
    EXPECT_EQ(world.Scenes().GetActiveSceneIndex(), Game::kGameScene);
    EXPECT_EQ(world.GetTime().targetFrameRate, 60);
    // Templates are registered outside the world and would outlive it, so the bare one is removed
    // for later tests.
    Engine::Templates::Unregister("Player");
}

TEST(GameScenes, MarkedObjectsOutliveTheHandOver) {
    Engine::World world;
    Game::RegisterGameScenes(world);
    world.Scenes().LoadScene(Game::kLoaderScene);
    world.Step(1.0f / 60.0f);
    // Of the two objects made here only this one carries the mark; the unmarked one shows that the
    // change of scene really clears the rest.
    world.CreateObject("Services").AddComponent<Infrastructure::KeepAcrossScenes>();
    world.CreateObject("Scenery");
    world.Step(1.0f / 60.0f);   // nothing pending: the loader already asked on its first frame
    world.Scenes().LoadScene(Game::kGameScene);
    world.Step(1.0f / 60.0f);
    EXPECT_NE(world.FindObjectByName("Services"), nullptr);
    EXPECT_EQ(world.FindObjectByName("Scenery"), nullptr);
}
