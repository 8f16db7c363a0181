// The player's character as its template composes it with the economy: the heap holder beside the body,
// the carried heap on the back, and the reach that picks up what lies free.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/AuthoredData.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceHandler.h"
#include "engine/ui/Text.h"
#include "game/economy/heaps/Bubble.h"
#include "game/economy/heaps/BubbleElement.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceObjects.h"
#include "game/economy/objects/ResourceTemplate.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/TestStore.h"

namespace {

using Engine::Vector3;
using Gameplay::Characters::PlayerTemplate;
using Gameplay::Heaps::Heap;
using Gameplay::Heaps::HeapHolder;
using Gameplay::Resources::Resource;
using Gameplay::Resources::ResourceCatalogue;
using Gameplay::Resources::ResourceHandler;
using Gameplay::Resources::ResourceObjects;
using ResourceType = Infrastructure::Enums::ResourceType;

// Builds the real character from the authored assets for each test. The root and holder pointers
// refer to objects inside scene.world and own nothing.
class PlayerHeapHolder : public ::testing::Test {
protected:
    // The asset root is set first because the settings loaded further down are authored data. The
    // catalogue and the balances are static, so they are reset before anything reads them, and the
    // resource template is registered before a test takes a resource.
    void SetUp() override {
        _previousRoot = Engine::AuthoredData::Root();
        Engine::AuthoredData::SetRoot(std::string(LEASHBOUND_SOURCE_DIR) + "/assets");
        ResourceCatalogue::Reset();
        ResourceHandler::ResetEntries();
        Gameplay::Resources::ResourceTemplate::RegisterTemplate();
        // Build is called directly instead of instantiating by name, so the player's own template
        // is not registered here and TearDown has none to remove.
        root = &PlayerTemplate::Build(scene.world, PlayerTemplate::Settings::Load());
        holder = root->GetComponent<HeapHolder>();
        // The world runs briefly so that the test bodies meet a character that has already been
        // through its first frames.
        scene.Frames(2);
    }
    void TearDown() override {
        // Banked coins are static state as well; without this reset they would count towards the
        // balance seen by a later test.
        ResourceHandler::ResetEntries();
        Engine::Templates::Unregister(Gameplay::Resources::ResourceTemplate::kTemplateName);
        Engine::AuthoredData::SetRoot(_previousRoot);
    }

    // Takes a resource and lets it fall, which puts it in the loose state that the character's
    // reach looks for. Resources meant to sit in a heap skip this and use WarpTo.
    Resource& Lying(ResourceType type, Vector3 position) {
        Resource* resource = ResourceObjects::Take(ResourceCatalogue::Get(type), position);
        resource->Fall();
        return *resource;
    }

    // Declared before the scene, so the store is constructed first and destroyed last, and is
    // there for the scene's whole life.
    Testing::TestStore store;
    PlayerTesting::Scene scene;
    Engine::SceneObject* root = nullptr;
    HeapHolder* holder = nullptr;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(PlayerHeapHolder, TheCharacterCarriesItsHeapOnTheBackAndBanksCoinsItWalksOver) {
    ASSERT_NE(holder, nullptr);
    Heap* carried = holder->MyHeap();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->GetTransform().GetLocalPosition(), Gameplay::Heaps::HeapHolderSettings::kOnBackOffset);
    EXPECT_TRUE(carried->GetTransform().IsChildOf(root->GetTransform())) << "it goes where the character goes";

    int pickedUp = 0;
    // Counts both kinds of pickup, so the total is 2 although only the meat ends up in the carried
    // heap.
    holder->OnPickedUp.Subscribe([&](Resource&) { ++pickedUp; });
    Resource& coin = Lying(ResourceType::Money, Vector3(0.6f, 0.3f, 0.0f));
    Resource& meat = Lying(ResourceType::Meat, Vector3(-0.6f, 0.3f, 0.0f));
    scene.Seconds(1.0f);
    // The balance grows by what one coin object is worth according to the catalogue, which need
    // not be 1.
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money),
              Gameplay::Resources::ResourceCatalogue::Get(ResourceType::Money).CountInPrefab())
        << "a coin converts into the balance";
    EXPECT_FALSE(coin.GetSceneObject().IsActiveSelf()) << "and goes back to the pool";
    EXPECT_EQ(carried->GetCount(ResourceType::Meat), 1) << "meat is carried";
    EXPECT_FALSE(meat.IsFell());
    EXPECT_EQ(pickedUp, 2);
}

TEST_F(PlayerHeapHolder, StandingInAHeapsTriggerTradesWithItUntilTheCharacterLeaves) {
    Heap* storage = nullptr;
    // Position, trigger and heap setup are all done inside the builder, so the world never steps a
    // half-configured storage.
    scene.world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& object = w.CreateObject("Storage");
        object.GetTransform().SetPosition(Vector3(4.0f, 0.0f, 0.0f));
        auto& trigger = object.AddComponent<Engine::BoxCollider>();
        trigger.SetTrigger(true);
        trigger.SetSize(Vector3(2.0f, 2.0f, 2.0f));
        storage = &object.AddComponent<Heap>();
        storage->Setup({.preferredResource = &ResourceCatalogue::Get(ResourceType::Meat)}, Heap::Settings{});
        return object;
    });
    for (int i = 0; i < 3; ++i) ResourceObjects::Take(ResourceCatalogue::Get(ResourceType::Meat), Vector3(4.0f, 0.0f, 0.0f))->WarpTo(*storage);
    // A control run: the count must hold at 3 while the character is away, otherwise the later
    // drop would not prove that trading caused it.
    scene.Seconds(2.0f);
    EXPECT_EQ(storage->Count(), 3) << "nothing happens from afar";

    // The rigidbody is moved, not just the transform, so that physics notices the character
    // entering and, further down, leaving the trigger.
    root->GetComponent<Engine::Rigidbody>()->SetPosition(Vector3(4.0f, 0.0f, 0.0f));
    scene.Seconds(0.5f);
    // Trading is expected to have begun by now, but the count is checked only a second later,
    // because the heap waits before it gives the first piece.
    ASSERT_TRUE(holder->IsTrading(*storage));
    scene.Seconds(1.0f);
    EXPECT_LT(storage->Count(), 3) << "after the heap's delay, one an interval";
    root->GetComponent<Engine::Rigidbody>()->SetPosition(Vector3(-6.0f, 0.0f, 0.0f));
    scene.Seconds(0.2f);
    EXPECT_FALSE(holder->IsTrading(*storage));
    // How many pieces change hands depends on the timing, so the figure is recorded here instead
    // of being fixed.
    const int left = storage->Count();
    scene.Seconds(1.0f);
    EXPECT_EQ(storage->Count(), left) << "leaving stops it";
    // No piece may be lost or doubled on the way: if 1 is left in the storage, the character must
    // carry 2.
    EXPECT_EQ(holder->MyHeap()->Count(), 3 - left);
}

TEST_F(PlayerHeapHolder, TheCarriedHeapShowsItsCounterOnceItIsFull) {
    Heap& carried = *holder->MyHeap();
    Gameplay::Heaps::Bubble& bubble = *carried.GetBubble();
    EXPECT_EQ(bubble.ElementOf(ResourceType::Money), nullptr) << "coins are never carried";
    ASSERT_NE(bubble.ElementOf(ResourceType::Meat), nullptr);
    // Stops one short of full. With a capacity of 10, nine pieces must leave the counter hidden
    // and the tenth must show "10/10".
    for (int i = 0; i < carried.MaxCount() - 1; ++i) {
        ResourceObjects::Take(ResourceCatalogue::Get(ResourceType::Meat), Vector3(0.0f))->WarpTo(carried);
    }
    EXPECT_FALSE(bubble.IsShown());
    ResourceObjects::Take(ResourceCatalogue::Get(ResourceType::Meat), Vector3(0.0f))->WarpTo(carried);
    EXPECT_TRUE(bubble.IsShown());
    EXPECT_EQ(bubble.ElementOf(ResourceType::Meat)->Text()->GetText(),
              std::to_string(carried.MaxCount()) + "/" + std::to_string(carried.MaxCount()));
    // No frame runs between these steps, so the counter has to react to each change of the heap at
    // once. Taking a single piece is enough to hide it.
    Resource* taken = nullptr;
    ASSERT_TRUE(carried.GetResource(taken));
    EXPECT_FALSE(bubble.IsShown());
}

TEST_F(PlayerHeapHolder, AHeapHeldInFrontRaisesTheArmsWhileItHoldsSomething) {
    holder->SetHeapOnHand();
    EXPECT_EQ(holder->MyHeap()->GetTransform().GetLocalPosition(), Gameplay::Heaps::HeapHolderSettings::kOnHandOffset);
    Engine::Animator* animator = root->GetComponentInChildren<Engine::Animator>();
    const int onHand = Engine::Animator::StringToHash("OnHand");
    // Half a second passes before the check so that arms raised by mistake would have time to
    // show.
    scene.Seconds(0.5f);
    EXPECT_FALSE(animator->GetBool(onHand)) << "an empty heap needs no arms";
    ResourceObjects::Take(ResourceCatalogue::Get(ResourceType::Meat), Vector3(0.0f))->WarpTo(*holder->MyHeap());
    scene.Seconds(0.5f);
    EXPECT_TRUE(animator->GetBool(onHand));
    // The heap still holds its meat here, so the arms come down because of where it is carried and
    // not because it is empty.
    holder->SetHeapOnBack();
    scene.Seconds(0.5f);
    EXPECT_FALSE(animator->GetBool(onHand));
    EXPECT_EQ(holder->MyHeap()->GetTransform().GetLocalPosition(), Gameplay::Heaps::HeapHolderSettings::kOnBackOffset);
}

} // namespace
