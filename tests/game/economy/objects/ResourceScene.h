#pragma once
// Small scenes for the resource object tests: a world stepped at 1/60 s frames with a seed, a ground box
// whose top is at y = 0, the shipped data of the three kinds, resources lent by the pool from the
// "Resource" template, and a column heap that stacks what it receives and records what arrives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/AuthoredData.h"
#include "game/economy/ResourceData.h"
#include "game/economy/objects/IResourceHeap.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceTemplate.h"
#include "game/infrastructure/Pool.h"

namespace ResourceTesting {

using Gameplay::Resources::IResourceHeap;
using Gameplay::Resources::Resource;
using Gameplay::Resources::ResourceData;
using Gameplay::Resources::ResourceTemplate;
using ResourceType = Infrastructure::Enums::ResourceType;

inline constexpr float kFrame = 1.0f / 60.0f;

// Frames of 1/60 s until `seconds` have passed; tweens count whole microseconds, as here.
inline int FramesFor(float seconds) {
    constexpr long long kFrameTicks = 16667;
    const long long ticks = static_cast<long long>(seconds * 1e6f + 0.5f);
    return static_cast<int>((ticks + kFrameTicks - 1) / kFrameTicks);
}

// A column of objects standing on each other, as the simplest heap lays them out.
class ColumnHeap : public Engine::Component, public IResourceHeap {
public:
    Engine::Vector3 resourceSize{1.0f};
    float jumpHeight = 2.0f;
    float jumpDuration = 0.2f;
    Engine::Vector3 slotRotation{0.0f};
    std::vector<Resource*> received;
    std::vector<Resource*> arrived;

    void ReceiveResource(Resource& resource, bool changeHeight) override {
        resource.OnArrived.Subscribe(this, &ColumnHeap::Arrive);
        resource.SetIsFlying(true);
        resource.GetTransform().SetParent(&GetTransform());
        _newPosition = Engine::Vectors::Up * _height;
        if (changeHeight) _height += resource.Bounds().y * resourceSize.y;
        received.push_back(&resource);
    }
    Engine::Vector3 NewResourcePosition() const override { return _newPosition; }
    Engine::Vector3 NewResourceRotation() const override { return slotRotation; }
    Engine::Vector3 ResourceSize() const override { return resourceSize; }
    float JumpHeight() const override { return jumpHeight; }
    float JumpDuration() const override { return jumpDuration; }
    float Height() const { return _height; }

private:
    void Arrive(Resource& resource) {
        resource.OnArrived.Unsubscribe(this, &ColumnHeap::Arrive);
        resource.SetIsFlying(false);
        arrived.push_back(&resource);
    }

    float _height = 0.0f;
    Engine::Vector3 _newPosition{0.0f};
};

class ResourceScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::InitState(11);
        _previousRoot = Engine::AuthoredData::Root();
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
        money = ResourceData::Load(ResourceType::Money);
        meat = ResourceData::Load(ResourceType::Meat);
        alien = ResourceData::Load(ResourceType::Alien);
        ResourceTemplate::RegisterTemplate();
        Engine::SceneObject& ground = world.CreateObject("Ground");
        ground.GetTransform().SetPosition(Engine::Vector3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(40.0f, 1.0f, 40.0f));
    }
    void TearDown() override {
        Engine::Templates::Unregister(ResourceTemplate::kTemplateName);
        Engine::AuthoredData::SetRoot(_previousRoot);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(FramesFor(seconds)); }

    // A resource of that kind from the pool, given its kind.
    Resource& Make(const ResourceData& data, Engine::Vector3 position = Engine::Vector3(0.0f)) {
        Resource* resource = Common::ObjectPool::Pool::Get<Resource>(ResourceTemplate::kTemplateName, position);
        EXPECT_NE(resource, nullptr);
        resource->Init(data);
        return *resource;
    }

    ColumnHeap& MakeHeap(Engine::Vector3 position, std::string name = "Heap") {
        Engine::SceneObject& object = world.CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        return object.AddComponent<ColumnHeap>();
    }

    Engine::Transform& MakePoint(Engine::Vector3 position, std::string name = "Point") {
        Engine::SceneObject& object = world.CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        return object.GetTransform();
    }

    Engine::World world;
    ResourceData money;
    ResourceData meat;
    ResourceData alien;

private:
    std::filesystem::path _previousRoot;
};

// Vectors equal to within float rounding of a few operations:  EXPECT_TRUE(Near(position, goal));
inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-5f) {
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Engine::Vector3(tolerance)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ") within "
                                         << tolerance;
}

} // namespace ResourceTesting
