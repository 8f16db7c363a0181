/*
 * Sets up what window tests share and gives them two calls to work with. SetUp builds on the
 * collection scene, fixes the screen size, registers the HUD templates and puts its own pop-up
 * names and upgrade costs in place. A test then calls Build, which hands the pets to the config
 * before the collection is made and the HUD after it. Tap and Give act on the result: one sends a
 * press and release through the world's input, the other adds to the balance.
 */
#pragma once
// A pet collection with its team spawned beside a stand-in owner, and the play HUD with its window
// manager over it, on a 540 × 960 screen: the windows are made from their templates as the game makes
// them. Taps go in as a finger's, on the middle of what is tapped.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "game/economy/ResourceHandler.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/progression/PlayerUpgrades.h"
#include "game/ui/GameWindowsManager.h"
#include "game/ui/templates/GameHudTemplate.h"
#include "game/ui/windows/PurchaseEvents.h"
#include "tests/game/pets/collection/CollectionScene.h"

namespace UI::Testing {

using CollectionTesting::SmallPet;
using Gameplay::Characters::CostVariant;
using Gameplay::Characters::PetRecord;
using Gameplay::Resources::ResourceCost;
using Gameplay::Resources::ResourceHandler;
using Infrastructure::PetStage;
using Infrastructure::PetType;
using ResourceType = Infrastructure::Enums::ResourceType;
using Infrastructure::Enums::CostType;

inline Gameplay::Characters::PetSpawnData PetAt(PetType type, PetStage stage, int level) {
    return Gameplay::Characters::PetSpawnData(type, stage, Gameplay::Characters::PetState{level});
}

class WindowsScene : public CollectionTesting::CollectionScene {
protected:
    void SetUp() override {
        CollectionScene::SetUp();
        ASSERT_TRUE(Bake());
        Engine::UI::Screen::SetSize(world, {540, 960});
        UI::GameHudTemplate::RegisterTemplates();
        // The catalogue names the pop-ups too.
        std::string catalogue = PetTesting::Catalogue();
        // The text goes in behind the first character, the opening brace, and its trailing comma
        // joins it to the entry that follows, so the catalogue must already hold at least one
        // entry.
        catalogue.insert(1, R"("expPopUp": "ExpPopUp", "upgradeStatPopUp": "UpgradeStatPopUp", )");
        Gameplay::Providers::PrefabProvider::Instance()->SetPrefabData(std::make_shared<const Gameplay::Providers::PrefabData>(
            Gameplay::Providers::PrefabData::Read(PetTesting::ReaderOf(catalogue, "prefab_data.json"))));
        // The amount is 0 and serves the Free and Blocked entries; the entries with a price carry
        // their own, 150 and 400.
        const ResourceCost money50{ResourceType::Money, 0};
        config.SetCosts({CostVariant(CostType::Free, money50), CostVariant(CostType::Free, money50),
                         CostVariant(CostType::Free, money50), CostVariant(CostType::Resource, {ResourceType::Money, 150}),
                         CostVariant(CostType::Resource, {ResourceType::Money, 400}), CostVariant(CostType::Blocked, money50)});
    }

    // The collection with these pets, then the HUD and its manager.
    Windows::GameWindowsManager& Build(std::vector<Gameplay::Characters::PetSpawnData> team,
                                       std::vector<Gameplay::Characters::PetSpawnData> collectionPets = {}) {
        config.SetStartPets(std::move(team));
        config.SetStartCollectionPets(std::move(collectionPets));
        Make();
        auto upgrades = std::make_shared<const Gameplay::Characters::PlayerUpgrades>(Gameplay::Characters::PlayerUpgrades::Load());
        manager = &UI::GameHudTemplate::Build(world, upgrades, Gameplay::Characters::PetOwnerConfig::Load(
                                                                   Gameplay::Characters::PetOwnerConfig::kPath, upgrades));
        Frames(2);
        return *manager;
    }

    // Corners 0 and 2 lie opposite each other, so half their sum is the centre: (100, 200) and
    // (300, 260) give (200, 230). The point is worked out once, before the press, and the target
    // is not read again, so a press may move or destroy it.
    void Tap(const Engine::Component& target) {
        const auto corners = Engine::UI::RectTransform::Of(target.GetSceneObject()).GetWorldCorners();
        const Engine::Vector2 at = Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
        Engine::InputEvent event;
        event.position = at;
        event.pointerId = 1;
        event.type = Engine::InputEventType::PointerDown;
        world.InjectInput(event);
        Frames(1);
        // The release reuses the event, with the same pointer and place, but comes a frame after
        // the press, so the world sees the two apart.
        event.type = Engine::InputEventType::PointerUp;
        world.InjectInput(event);
        Frames(1);
    }

    static void Give(ResourceType type, int amount) { ResourceHandler::AddResource(type, amount, false); }

    // Null until Build has run.
    Windows::GameWindowsManager* manager = nullptr;
};

} // namespace UI::Testing
