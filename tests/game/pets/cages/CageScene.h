#pragma once
// Small scenes for the cage tests: a world stepped at 1/60 s frames on the shipped ground, the shipped
// catalogue, pets, captives, particles and cage registered from the source tree's assets, a pet collection
// without a spawner (freed pets land in its records), a bare pet owner beside the cage, and a preference
// store in a temporary folder that survives a restart (a new world on the same store).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"
#include "game/infrastructure/providers/PrefabData.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/pets/cages/CaptivePetTemplate.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/cages/PetCageTemplate.h"
#include "game/pets/owner/PetOwner.h"
#include "game/pets/templates/PetTemplate.h"
#include "game/pets/collection/PetCollection.h"
#include "game/shell/LevelBlock.h"
#include "tests/support/TestStore.h"

namespace CageTesting {

inline constexpr float kFrame = 1.0f / 60.0f;
// Where a player standing in the cage's trigger waits: in front of the bars.
inline constexpr Engine::Vector3 kOwnerStart{0.0f, 0.0f, -1.5f};

inline Engine::JsonReader ReaderOf(std::string_view text, std::string source = "levels/test_level.json") {
    return Engine::JsonReader(Engine::Json::parse(text), std::move(source), Engine::JsonReader::Mode::Strict);
}

// The source tree's assets while it lives.
struct SourceAssets {
    SourceAssets() { Engine::AuthoredData::SetRoot(std::string(LEASHBOUND_SOURCE_DIR) + "/assets"); }
    ~SourceAssets() { Engine::AuthoredData::SetRoot("assets"); }
};

struct CageOptions {
    bool collection = true;
    int maxCollectionPets = 8;
    std::string catalogue;   // the shipped one when empty
};

struct CageScene {
    // Quiet, and readable by the tests: the collection has no spawner and says so on each freed pet.
    Engine::ScopedLogCapture logs;
    SourceAssets assets;
    Testing::TestStore store;
    std::unique_ptr<Engine::World> world;
    Gameplay::Characters::PetCollection* collection = nullptr;
    Gameplay::Characters::PetOwner* owner = nullptr;
    Gameplay::Characters::PetCageTemplate::Settings cageSettings;

    using Options = CageOptions;

    explicit CageScene(Options options = {}) : _options(std::move(options)) {
        Engine::Random::InitState(5);
        Gameplay::Providers::ParticleEffectTemplate::RegisterTemplates();
        Gameplay::Characters::PetTemplate::RegisterTemplates();
        Gameplay::Characters::CaptivePetTemplate::RegisterTemplates();
        Gameplay::Characters::PetCageTemplate::RegisterTemplate();
        cageSettings = Gameplay::Characters::PetCageTemplate::Settings::Load();
        BuildWorld();
    }

    // The game closed without a further flush and started again on the same store.
    void Restart() {
        world.reset();
        store.Reopen();
        BuildWorld();
    }

    // As a level layout builds it: the parameters are read before the creation calls run.
    Gameplay::Characters::PetCage& AddCage(std::string_view parameters, Engine::Vector3 position = Engine::Vector3(0.0f)) {
        const Engine::JsonReader reader = ReaderOf(parameters);
        return Add([&](Gameplay::Characters::PetCage& cage) { cage.ReadLevelParameters(reader); }, position);
    }
    // A boss area's reward: never stored.
    Gameplay::Characters::PetCage& AddRewardCage(const Gameplay::Characters::PetSpawnData& data,
                                                 Engine::Vector3 position = Engine::Vector3(0.0f)) {
        return Add([&](Gameplay::Characters::PetCage& cage) { cage.Init(data); }, position);
    }

    // The owner walks in, as its cage trigger reports it; once the pet is out the owner behaves as if it
    // had left. `ends` counts the releases.
    void Enter(Gameplay::Characters::PetCage& cage) {
        Engine::Ref<Gameplay::Characters::PetCage> entered(&cage);
        cage.StartFill(*owner, [this, entered] {
            ++ends;
            if (entered) entered->EndFill();
        });
    }

    double Now() const { return world->GetTime().time; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Steps until `done` holds; the seconds it took, or a negative number when it never did.
    double Until(const std::function<bool()>& done, float maxSeconds) {
        const double start = Now();
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0f); ++i) {
            if (done()) return Now() - start;
            world->Step(kFrame);
        }
        return done() ? Now() - start : -1.0;
    }
    // Fills the cage and runs the whole opening.
    void OpenFully(Gameplay::Characters::PetCage& cage) {
        Frames(1);
        Enter(cage);
        Until([&] { return cage.Opened(); }, 10.0f);
    }

    int ends = 0;

private:
    Gameplay::Characters::PetCage& Add(const std::function<void(Gameplay::Characters::PetCage&)>& configure,
                                       Engine::Vector3 position) {
        Gameplay::Characters::PetCage* cage = nullptr;
        world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = Gameplay::Characters::PetCageTemplate::Build(w, cageSettings);
            root.GetTransform().SetPosition(position);
            cage = root.GetComponent<Gameplay::Characters::PetCage>();
            configure(*cage);
            return root;
        });
        return *cage;
    }

    void BuildWorld() {
        world = std::make_unique<Engine::World>();
        Infrastructure::LevelBlock::Build(*world, Infrastructure::LevelBlock::Kind::Ground);
        auto catalogue = std::make_shared<const Gameplay::Providers::PrefabData>(
            _options.catalogue.empty() ? Gameplay::Providers::PrefabData::Load()
                                       : Gameplay::Providers::PrefabData::Read(ReaderOf(_options.catalogue, "test.json")));
        world->CreateObject("PrefabProvider").AddComponent<Gameplay::Providers::PrefabProvider>(std::move(catalogue));
        collection = nullptr;
        if (_options.collection) {
            auto config = std::make_shared<Gameplay::Characters::PetCollectionConfig>();
            config->SetMaxCollectionPets(_options.maxCollectionPets);
            world->Construct([&](Engine::World& w) -> Engine::SceneObject& {
                Engine::SceneObject& root = w.CreateObject("PetCollection");
                collection = &root.AddComponent<Gameplay::Characters::PetCollection>();
                collection->Setup(nullptr, nullptr, config);
                return root;
            });
        }
        Engine::SceneObject& player = world->CreateObject("Player");
        player.GetTransform().SetPosition(kOwnerStart);
        owner = &player.AddComponent<Gameplay::Characters::PetOwner>();
        ends = 0;
    }

    Options _options;
};

} // namespace CageTesting
