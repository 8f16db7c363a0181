/*
 * Steps a world by hand to show that the baker spreads a mesh swap over two frames: the mesh that
 * was there is gone after the first step, and a new one exists after the second.
 */
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/player/navigation/NavigationBaker.h"

using Gameplay::Characters::NavigationBaker;

TEST(NavigationBaker, DropsTheOldMeshAtTheLevelsFirstFrameAndBakesTheNewOneAFrameLater) {
    Engine::World world;
    NavigationBaker::RegisterTemplate();
    auto& floor = world.CreateObject("Floor").AddComponent<Engine::NavMeshSource>();
    floor.GetGeometry().AddGround(Engine::Vector3(0.0f), Engine::Vector2(10.0f, 10.0f));
    auto& navigation = world.System<Engine::NavigationWorld>();
    // Built before the baker exists, so the null check after the first step can't pass merely
    // because there never was a mesh.
    ASSERT_TRUE(navigation.Build({}));   // the previous level's mesh

    auto* baker = world.Instantiate(NavigationBaker::kTemplateName)->GetComponent<NavigationBaker>();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(navigation.GetMesh(), nullptr) << "the old data goes at the first frame";
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(baker->IsBaked());
    EXPECT_NE(navigation.GetMesh(), nullptr);
}
