/*
 * Checks that a zone enlarges its marker while the player is inside and shrinks it back on
 * leaving. The trigger handlers are called directly, so no physics overlap is needed; the object
 * with a HeapHolder counts as the player, and a bare collider does not.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/economy/buildings/ActiveZone.h"
#include "game/economy/holders/HeapHolder.h"
#include "tests/game/economy/EconomyScene.h"

namespace EconomyTesting {
namespace {

using Gameplay::Objects::ActiveZone;

using ActiveZoneScene = EconomyScene;

TEST_F(ActiveZoneScene, SwellsWhileThePlayerStandsOnItAndIgnoresEverythingElse) {
    Engine::SceneObject& pad = world->CreateObject("Pad");
    Engine::SceneObject& marker = world->CreateObject("Marker", &pad.GetTransform());
    auto& zone = pad.AddComponent<ActiveZone>();
    zone.Setup(&marker.GetTransform(), {.scale = 1.3f, .duration = 0.2f});

    Engine::SceneObject& player = world->CreateObject("Player");
    player.AddComponent<Gameplay::Heaps::HeapHolder>();
    auto& body = player.AddComponent<Engine::BoxCollider>();
    Engine::SceneObject& coin = world->CreateObject("Coin");
    auto& loose = coin.AddComponent<Engine::BoxCollider>();
    Frames(1);

    zone.OnTriggerEnter(loose);
    // 0.3 s is 18 frames, longer than the 0.2 s scaling, so a wrongly started swell would show
    // here and a rightly started one has settled in the checks below.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(marker.GetTransform().GetLocalScale().x, 1.0f) << "only the player counts";

    zone.OnTriggerEnter(body);
    Seconds(0.3f);
    EXPECT_NEAR(marker.GetTransform().GetLocalScale().x, 1.3f, 1e-3f);
    EXPECT_TRUE(zone.IsPlayerInside());

    zone.OnTriggerExit(body);
    Seconds(0.3f);
    EXPECT_NEAR(marker.GetTransform().GetLocalScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(zone.IsPlayerInside());
}

} // namespace
} // namespace EconomyTesting
