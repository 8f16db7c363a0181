/*
 * Runs a paid gate from authored JSON to its effect on the level: a holder pays from its account,
 * the area counts the units, and clearing it switches other level objects on and off. SetUp
 * registers the templates the JSON names, LoadLevel instantiates them, and StartArea sets the
 * payment going without any trigger contact. After Restart the level is loaded again with no
 * payer, so its state can come from the store alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Templates.h"
#include "engine/render/PrimitivePart.h"
#include "game/economy/buildings/UpgradeArea.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/economy/templates/BuildingTemplates.h"
#include "game/shell/LevelLayout.h"
#include "tests/game/economy/EconomyScene.h"

namespace EconomyTesting {
namespace {

using Gameplay::Heaps::HeapHolder;
using Gameplay::Objects::BuildingTemplates;
using Gameplay::Objects::UpgradeArea;

constexpr std::string_view kMarker = "TestMarker";

class UpgradeAreaScene : public EconomyScene {
protected:
    void SetUp() override {
        // The base goes first: it sets the asset root and makes the world and the resource kinds.
        EconomyScene::SetUp();
        BuildingTemplates::RegisterTemplates();
        Engine::Templates::Register(std::string(kMarker), [](Engine::World& w) -> Engine::SceneObject& {
            return w.CreateObject(std::string(kMarker));
        });
    }
    void TearDown() override {
        // Templates are registered globally, so the names go before the next test registers them
        // again; the base is torn down last, mirroring SetUp.
        Engine::Templates::Unregister(kMarker);
        Engine::Templates::Unregister(BuildingTemplates::kUpgradeAreaName);
        Engine::Templates::Unregister(BuildingTemplates::kTrashName);
        Engine::Templates::Unregister(BuildingTemplates::kLarderName);
        EconomyScene::TearDown();
    }

    // The ridge shows once the gate's area is paid; the sign by the road goes.
    void LoadLevel(int cost) {
        const std::string text = R"({ "objects": [
            { "template": "TestMarker", "id": "ridge", "position": [0, 0, 10] },
            { "template": "TestMarker", "id": "sign", "position": [2, 0, 0] },
            { "template": "UpgradeArea", "id": "gate", "parameters": { "header": "NEW GROUND",
              "build": { "cost": )" + std::to_string(cost) + R"(, "resource": "Money" },
              "clearedEvent": [{ "activate": "ridge" }, { "deactivate": "sign" }] } }
        ] })";
        // The roots come back in the order they are listed, so these indexes must follow any
        // change to the JSON above.
        const auto roots = Infrastructure::LevelLayout::Read(ReaderOf(text)).Instantiate(*world);
        ridge = roots[0];
        sign = roots[1];
        gate = roots[2]->GetComponent<UpgradeArea>();
    }
    HeapHolder& AddPayer(int money) {
        Engine::SceneObject& object = world->CreateObject("Payer");
        object.GetTransform().SetPosition(Engine::Vector3(0.0f, 0.0f, -3.0f));
        auto& holder = object.AddComponent<HeapHolder>();
        holder.Setup({}, Gameplay::Heaps::HeapHolderSettings{});
        holder.AddResourceToAccount(ResourceType::Money, money, Engine::Vector3(0.0f));
        return holder;
    }

    // These point into the current world. Restart destroys it, so LoadLevel has to run again
    // before they are used.
    Engine::SceneObject* ridge = nullptr;
    Engine::SceneObject* sign = nullptr;
    UpgradeArea* gate = nullptr;
};

TEST_F(UpgradeAreaScene, TheHolderPaysWhatTheAreaCountsAndThePaymentChangesTheLevel) {
    LoadLevel(40);
    HeapHolder& payer = AddPayer(100);
    int energy = 0;
    gate->OnEnergyAdded.Subscribe([&](int units) { energy += units; });
    Frames(1);
    EXPECT_FALSE(ridge->IsActiveSelf()) << "what the payment shows is not there before it";
    EXPECT_TRUE(sign->IsActiveSelf());

    payer.StartArea(*gate);
    // Until returns a negative number on a timeout, so this passes when the gate has hidden itself
    // within 30 s.
    EXPECT_GE(Until([&] { return !gate->GetSceneObject().IsActiveSelf(); }, 30.0f), 0.0);
    // Leaves time for a surplus charge to show: 100 - 40 must stay at 60.
    Seconds(1.0f);
    EXPECT_EQ(payer.GetResourceCountOnAccount(ResourceType::Money), 60) << "charged exactly the price";
    EXPECT_EQ(energy, 40);
    EXPECT_EQ(gate->AddedResourceCount(), 40);
    EXPECT_TRUE(ridge->IsActiveSelf());
    EXPECT_FALSE(sign->IsActiveSelf());

    Restart();
    LoadLevel(40);
    Frames(1);
    EXPECT_TRUE(ridge->IsActiveSelf()) << "the level comes back as it was left";
    EXPECT_FALSE(sign->IsActiveSelf());
    EXPECT_FALSE(gate->GetSceneObject().IsActiveSelf());
}

TEST_F(UpgradeAreaScene, ADryAccountLeavesThePaymentWhereItStopped) {
    LoadLevel(30);
    HeapHolder& payer = AddPayer(12);
    Frames(1);
    payer.StartArea(*gate);
    // Long enough for the 12 units to run out and for any further charge to appear. The gate then
    // stays open with 30 - 12 = 18 owed, and its cleared actions have not run.
    Seconds(10.0f);
    EXPECT_EQ(payer.GetResourceCountOnAccount(ResourceType::Money), 0);
    EXPECT_EQ(gate->AddedResourceCount(), 12);
    EXPECT_EQ(gate->Residual(), 18);
    EXPECT_TRUE(gate->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(ridge->IsActiveSelf());
}

} // namespace
} // namespace EconomyTesting
