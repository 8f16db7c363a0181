/*
 * Builds small scenes for testing a heap holder and hands back references to their pieces. The
 * Build functions assemble an object inside world.Construct and wire its fields there, because the
 * Awake of the area and the bin subscribes to the heap it was given. After that the heap's events
 * drive those two: a resource that arrives is taken out again, released and added to a counter. A
 * test sets the owner's flags, steps frames with SecondsOf and reads the recorded packets, weights
 * and counters.
 */
#pragma once
// A character for the heap holder tests: a root with the holder, an owner whose walking and death the test
// sets, and a carried heap on an anchor; a main camera looking at it; pay-in areas and trash bins that
// behave as the economy's own do (an area consumes each packet on arrival and counts its units, a bin
// swallows what lands in it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/economy/holders/IHeapHolderOwner.h"
#include "game/economy/holders/IPayInArea.h"
#include "game/economy/holders/ITrashBin.h"
#include "tests/game/economy/heaps/HeapScene.h"

namespace HeapTesting {

using Gameplay::Heaps::HeapHolder;
using Gameplay::Heaps::HeapHolderSettings;

class TestOwner : public Engine::Component, public Gameplay::Heaps::IHeapHolderOwner {
public:
    bool moving = false;
    bool dead = false;
    float actionInterval = 0.2f;
    // Keeps the weights in call order, so a test can check the whole sequence of changes and not
    // just the last value.
    std::vector<float> weights;

    bool IsMoving() const override { return moving; }
    bool IsDead() const override { return dead; }
    float ActionInterval() const override { return actionInterval; }
    void SetHeapOnHandWeight(float weight) override { weights.push_back(weight); }
};

// Costs `cost` units of its kind; each arriving packet is counted and handed back to the pool at once.
class TestArea : public Engine::Component, public Gameplay::Heaps::IPayInArea {
public:
    struct Packet {
        int units;
        double time;   // game seconds when it was sent
    };
    Heap* heap = nullptr;
    const ResourceData* kind = nullptr;
    int cost = 0;
    int added = 0;
    float actionDelay = 1.0f;
    float actionDelayRestart = 1.0f;
    bool active = true;
    // The largest int by default, so the area itself sets no practical limit on a packet until a
    // test lowers this.
    int maxPacketUnits = std::numeric_limits<int>::max();
    std::vector<Packet> sent;

    // Needs heap and cost set beforehand. The heap takes its limit from cost here, once, so a cost
    // changed later would alter Residual and IsCleared but not what the heap accepts.
    void Awake() override {
        heap->SetMax(cost);
        // Copies the unit count and the time at the moment of sending, since Arrive later releases
        // the packet and it could no longer be asked.
        heap->OnReceived.Subscribe(
            [this](Resource& packet) { sent.push_back({packet.Count(), GetWorld().GetTime().time}); });
        heap->OnAdded.Subscribe(this, &TestArea::Arrive);
    }
    Heap* PayInHeap() const override { return heap; }
    // What is still to be paid: the cost less the units already consumed and those the heap still
    // counts. With a cost of 10 and one packet of 4 consumed, added is 4, the heap is empty and 6
    // remain.
    int Residual() const override { return cost - added - heap->GetResourcesCount(); }
    bool IsCleared() const override { return added >= cost; }
    const ResourceData* BuildResource() const override { return kind; }
    float ActionDelay() const override { return actionDelay; }
    float ActionDelayRestart() const override { return actionDelayRestart; }
    bool IsAreaActive() const override { return active; }
    int MaxPacketUnits() const override { return maxPacketUnits; }

    std::vector<int> Units() const {
        std::vector<int> units;
        for (const Packet& packet : sent) units.push_back(packet.units);
        return units;
    }

private:
    void Arrive(Resource& packet) {
        // Read before the release below, after which the packet belongs to the pool and its count
        // must not be relied on.
        const int units = packet.Count();
        added += units;
        heap->Remove(packet, false);
        // Consumed units leave the heap, so its limit has to shrink with them. It stays at cost
        // minus added: 10 becomes 6 after a packet of 4. Without this the emptied heap would have
        // room for the full cost again.
        heap->SetMax(heap->MaxCount() - units);
        packet.Release(true);
    }
};

class TestTrash : public Engine::Component, public Gameplay::Heaps::ITrashBin {
public:
    Heap* heap = nullptr;
    float actionDelay = 2.0f;
    int swallowed = 0;

    void Awake() override { heap->OnAdded.Subscribe(this, &TestTrash::Swallow); }
    Heap* TrashHeap() const override { return heap; }
    float ActionDelay() const override { return actionDelay; }

private:
    void Swallow(Resource& resource) {
        // The resource leaves the heap before it is released, so the heap holds no entry for an
        // object that has gone back.
        heap->Remove(resource, false);
        resource.Release(true);
        ++swallowed;
    }
};

class HolderScene : public HeapScene {
protected:
    void SetUp() override {
        HeapScene::SetUp();
        Engine::SceneObject& cameraObject = world.CreateObject("Camera");
        cameraObject.SetTag(Engine::Camera::kMainCameraTag);
        cameraObject.GetTransform().SetPosition(Engine::Vector3(0.0f, 10.0f, -10.0f));
        // The position is set first because the direction to the origin depends on it; from here
        // the camera looks down at 45 degrees.
        cameraObject.GetTransform().LookAt(Engine::Vector3(0.0f));
        cameraObject.AddComponent<Engine::Camera>();
    }

    // The capacity limits the carried heap. A second call builds another character and points
    // holder, owner and myHeap at the new one.
    HeapHolder& BuildHolder(const HeapHolderSettings& settings, int capacity = 8) {
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = w.CreateObject("Character");
            Engine::SceneObject& anchor = w.CreateObject("Anchor", &root.GetTransform());
            anchor.GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 1.0f, 0.0f));
            Engine::SceneObject& carried = w.CreateObject("Carried", &anchor.GetTransform());
            myHeap = &carried.AddComponent<Heap>();
            Heap::Settings heapSettings;
            heapSettings.maxCount = capacity;
            myHeap->Setup({}, heapSettings);
            owner = &root.AddComponent<TestOwner>();
            holder = &root.AddComponent<HeapHolder>();
            holder->Setup({.owner = owner, .myHeap = myHeap, .hideResourcePoint = nullptr, .heapAnchor = &anchor.GetTransform()},
                          settings);
            return root;
        });
        return *holder;
    }

    TestArea& BuildArea(int cost, ResourceType kind = ResourceType::Money) {
        TestArea* area = nullptr;
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& object = w.CreateObject("Area");
            object.GetTransform().SetPosition(Engine::Vector3(3.0f, 0.0f, 0.0f));
            Heap& heap = object.AddComponent<Heap>();
            Heap::Settings settings;
            settings.jumpDuration = 0.2f;
            heap.Setup({}, settings);
            area = &object.AddComponent<TestArea>();
            // These fields are filled inside the callback because Awake dereferences heap and
            // reads cost.
            area->heap = &heap;
            area->kind = &Kind(kind);
            area->cost = cost;
            return object;
        });
        return *area;
    }

    TestTrash& BuildTrash() {
        TestTrash* trash = nullptr;
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& object = w.CreateObject("Trash");
            object.GetTransform().SetPosition(Engine::Vector3(-3.0f, 0.0f, 0.0f));
            Heap& heap = object.AddComponent<Heap>();
            heap.Setup({}, Heap::Settings{});
            trash = &object.AddComponent<TestTrash>();
            trash->heap = &heap;
            return object;
        });
        return *trash;
    }

    // Seconds of frames of `step` seconds each.
    void SecondsOf(float seconds, float step) {
        // Runs whole frames and rounds up: 0.5 seconds in steps of 0.2 gives three frames, 0.6
        // seconds. The small margin keeps float rounding in the sum from adding an extra frame
        // when the step divides the time evenly. The step must be above zero or the loop would not
        // end.
        for (float passed = 0.0f; passed + 1e-4f < seconds; passed += step) world.Step(step);
    }

    // Null until BuildHolder has run.
    HeapHolder* holder = nullptr;
    TestOwner* owner = nullptr;
    Heap* myHeap = nullptr;
};

} // namespace HeapTesting
