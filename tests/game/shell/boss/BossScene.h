#pragma once
// The alien scene with what a boss area needs: the shipped catalogue, the captive pets, particles and cage
// registered from the source tree's assets, a pet collection without a spawner (freed pets land in its
// records), a bare pet owner to free the reward cages, and a preference store in a temporary folder.
#include <memory>
#include <string_view>

#include "tests/game/aliens/AlienScene.h"
#include "engine/base/Log.h"
#include "game/shell/boss/BossAlienArea.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"
#include "game/pets/cages/CaptivePetTemplate.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/cages/PetCageTemplate.h"
#include "game/pets/owner/PetOwner.h"
#include "game/pets/collection/PetCollection.h"
#include "tests/support/TestStore.h"

namespace AlienTesting {

// Clear of the scene's crate, well inside its ground; the reward cage stands to the area's right.
inline constexpr Engine::Vector3 kBossCentre{-8.0f, 0.0f, -6.0f};
inline constexpr Engine::Vector3 kCageOffset{3.5f, 0.0f, 0.0f};

struct BossScene : AlienScene {
    // Quiet: the collection has no spawner and says so on each freed pet.
    Engine::ScopedLogCapture logs;
    Testing::TestStore store;
    Gameplay::Characters::PetCollection* collection = nullptr;
    Gameplay::Characters::PetOwner* owner = nullptr;

    explicit BossScene(int maxCollectionPets = 8, int seed = 11) : AlienScene(seed) {
        Gameplay::Providers::ParticleEffectTemplate::RegisterTemplates();
        Gameplay::Characters::CaptivePetTemplate::RegisterTemplates();
        Gameplay::Characters::PetCageTemplate::RegisterTemplate();
        Gameplay::Providers::PrefabProvider::Instance()->SetPrefabData(
            std::make_shared<const Gameplay::Providers::PrefabData>(Gameplay::Providers::PrefabData::Load()));
        auto config = std::make_shared<Gameplay::Characters::PetCollectionConfig>();
        config->SetMaxCollectionPets(maxCollectionPets);
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = w.CreateObject("PetCollection");
            collection = &root.AddComponent<Gameplay::Characters::PetCollection>();
            collection->Setup(nullptr, nullptr, config);
            return root;
        });
        Engine::SceneObject& player = world.CreateObject("Player");
        player.GetTransform().SetPosition(kBossCentre + kCageOffset + Engine::Vector3(0.0f, 0.0f, -1.5f));
        owner = &player.AddComponent<Gameplay::Characters::PetOwner>();
    }

    // As a level layout builds it: the parameters are read before the creation calls run.
    Gameplay::Characters::BossAlienArea& AddBoss(std::string_view parameters) {
        const Engine::JsonReader reader = ReaderOf(parameters, "levels/test_level.json");
        Gameplay::Characters::BossAlienArea* area = nullptr;
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = Gameplay::Characters::BossAlienArea::Build(w);
            root.GetTransform().SetPosition(kBossCentre);
            area = root.GetComponent<Gameplay::Characters::BossAlienArea>();
            area->ReadLevelParameters(reader);
            return root;
        });
        return *area;
    }

    static void KillAll(Gameplay::Characters::BossAlienArea& area) {
        while (area.AlienCount() > 0) area.Aliens().front()->TakeDamage(1.0e6f, nullptr);
    }

    // Stands in the cage from its first frame until it has opened, leaving when the pet is out, as the
    // owner's trigger does.
    void Free(Gameplay::Characters::PetCage& cage) {
        Engine::Ref<Gameplay::Characters::PetCage> entered(&cage);
        Frames(1);
        cage.StartFill(*owner, [entered] {
            if (entered) entered->EndFill();
        });
        Until([&] { return !entered || entered->Opened(); }, 10.0f);
    }
};

} // namespace AlienTesting
