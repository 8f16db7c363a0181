/*
 * Checks how the character's place travels: from its transform into a JSON record under one
 * PlayerPrefs key when the application pauses or quits, and back into the character that is built
 * next. The first tests exercise the text conversion alone; the later ones drive a LevelFlowScene
 * and look at the disk copy of its store or at the resulting character. Where a record must exist
 * before the first level, the scene is constructed with build set to false, the key is written,
 * and only then is Build() called.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/math/Rotation.h"
#include "game/infrastructure/saving/Statistics.h"
#include "tests/game/shell/LevelFlowScene.h"

namespace Infrastructure::Testing {
namespace {

using Engine::PlayerPrefs;
constexpr const char* kKey = PlayerSpawner::kSavedPositionKey;

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(LevelFlowSavedPosition, TheRecordKeepsPositionThenRotationWithTheirFieldsInOrder) {
    // The quaternion's constructor takes w first: (1, 0, 0, 0) is the identity, which the record
    // writes with w last.
    const PlayerSpawner::SavedPosition saved{{1.5f, 0.0f, -2.25f}, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
    const std::string text = PlayerSpawner::ToRecordText(saved);
    EXPECT_EQ(text, R"({"Position":{"x":1.5,"y":0.0,"z":-2.25},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}})");

    const PlayerSpawner::SavedPosition turned{{-3.0f, 1.0f, 7.0f}, Engine::Euler(0.0f, 90.0f, 0.0f)};
    const auto back = PlayerSpawner::FromRecordText(PlayerSpawner::ToRecordText(turned));
    ASSERT_TRUE(back.has_value());
    // The position must come back exactly, while the rotation is compared by angle, so rounding in
    // single components does not matter.
    EXPECT_EQ(back->Position, turned.Position);
    EXPECT_NEAR(Engine::Angle(back->Rotation, turned.Rotation), 0.0f, 1e-3f);
}

TEST(LevelFlowSavedPosition, ARecordThatDoesNotParseIsNoSavedPosition) {
    // In order: empty text, no JSON at all, no Rotation, no z, x given as a string, Position as an
    // array, a quaternion of length zero, an array at the root, and a missing closing brace.
    const char* damaged[] = {
        "",
        "not json",
        R"({"Position":{"x":1,"y":2,"z":3}})",
        R"({"Position":{"x":1,"y":2},"Rotation":{"x":0,"y":0,"z":0,"w":1}})",
        R"({"Position":{"x":"1","y":2,"z":3},"Rotation":{"x":0,"y":0,"z":0,"w":1}})",
        R"({"Position":[1,2,3],"Rotation":{"x":0,"y":0,"z":0,"w":1}})",
        R"({"Position":{"x":1,"y":2,"z":3},"Rotation":{"x":0,"y":0,"z":0,"w":0}})",
        R"([1,2,3])",
        R"({"Position":{"x":1,"y":2,"z":3},"Rotation":{"x":0,"y":0,"z":0,"w":1})",
    };
    Engine::ScopedLogCapture log;
    for (const char* text : damaged) EXPECT_FALSE(PlayerSpawner::FromRecordText(text).has_value()) << text;

    // A level built over a damaged record starts at its start point.
    LevelFlowConfig config = TestConfig(1, false, LevelManagerBaseType::Prefabs);
    // Not built yet, so that the record, which lacks z, is in the store before the first character
    // is created.
    LevelFlowScene scene(config, 1, false);
    PlayerPrefs::SetString(kKey, R"({"Position":{"x":1,"y":2},"Rotation":{"x":0,"y":0,"z":0,"w":1}})");
    scene.Build();
    ASSERT_NE(scene.Character(), nullptr);
    EXPECT_EQ(scene.Character()->GetTransform().GetPosition(), kStart);
}

TEST(LevelFlowSavedPosition, PausingStoresThePlaceAndARestartBuildsTheCharacterThere) {
    LevelFlowScene scene;
    // RESTART is ignored until a tap has started the level; without this the checks below would
    // look at the old character, which already stands at the place.
    scene.Tap();
    const Engine::Vector3 place{4.0f, 0.0f, 3.0f};
    const Engine::Quaternion turn = Engine::Euler(0.0f, -60.0f, 0.0f);
    scene.Character()->GetTransform().SetPositionAndRotation(place, turn);
    scene.world.NotifyApplicationPause(true);
    ASSERT_TRUE(scene.store.OpenOnDisk()->HasKey(kKey)) << "written and flushed at the pause";
    scene.world.NotifyApplicationPause(false);

    scene.PressRestartInGame();
    ASSERT_NE(scene.Character(), nullptr);
    ExpectNear(scene.Character()->GetTransform().GetPosition(), place, "restart");
    EXPECT_NEAR(Engine::Angle(scene.Character()->GetTransform().GetRotation(), turn), 0.0f, 1e-2f);
}

TEST(LevelFlowSavedPosition, TheSavedPlaceOutlivesAGameRestart) {
    const Engine::Vector3 place{-2.0f, 0.0f, 5.0f};
    LevelFlowConfig config = TestConfig(2, false, LevelManagerBaseType::Prefabs);
    std::string record;
    {
        // The first run ends with this block and takes its store along, so only the record's text
        // crosses over and is put into the second scene's fresh store.
        LevelFlowScene scene(config, 1);
        scene.Character()->GetTransform().SetPosition(place);
        scene.world.NotifyApplicationPause(true);
        record = scene.store.OpenOnDisk()->GetString(kKey);
    }
    LevelFlowScene next(config, 1, false);
    PlayerPrefs::SetString(kKey, record);
    next.Build();
    ExpectNear(next.Character()->GetTransform().GetPosition(), place, "next run");
}

TEST(LevelFlowSavedPosition, QuittingStoresThePlace) {
    LevelFlowScene scene;
    scene.Character()->GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
    // No tap came before this, so a place is saved even while the level still waits for its start.
    scene.world.Quit();
    const auto saved = PlayerSpawner::FromRecordText(scene.store.OpenOnDisk()->GetString(kKey));
    ASSERT_TRUE(saved.has_value());
    ExpectNear(saved->Position, {1.0f, 0.0f, 1.0f}, "quit");
}

// The record belongs to the level it was saved in: the next level starts at its own start point,
// even when the game was paused while the victory window was shown.
TEST(LevelFlowSavedPosition, CompletingALevelForgetsItsSavedPlace) {
    LevelFlowScene scene;
    scene.Tap();
    scene.Character()->GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
    scene.world.NotifyApplicationPause(true);
    scene.world.NotifyApplicationPause(false);
    scene.Win();
    // True means that a flush was requested; the disk copy is read only after it has run.
    EXPECT_TRUE(scene.store.FlushAtFrameEnd());
    EXPECT_FALSE(scene.store.OpenOnDisk()->HasKey(kKey)) << "forgotten at the completion, with its flush";
    scene.world.NotifyApplicationPause(true);
    scene.world.NotifyApplicationPause(false);
    EXPECT_FALSE(PlayerPrefs::HasKey(kKey)) << "a completed level saves no place";

    scene.PressContinue();
    EXPECT_EQ(scene.Manager().CurrentLevelIndex(), 1);
    EXPECT_EQ(scene.Character()->GetTransform().GetPosition(), kStart);
}

TEST(LevelFlowSavedPosition, ReturningHomeIgnoresTheSavedPlace) {
    LevelFlowScene scene;
    scene.Tap();
    scene.Character()->GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
    scene.world.NotifyApplicationPause(true);
    scene.world.NotifyApplicationPause(false);
    scene.Lose();
    scene.PressRestartOnLose();
    // A restart after a loss moves the living character to the home point (3, 0, -6); the (5, 0,
    // 5) stored at the pause must have no say in it.
    EXPECT_EQ(scene.Character()->GetTransform().GetPosition(), kHome);
}

} // namespace
} // namespace Infrastructure::Testing
