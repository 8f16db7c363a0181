// The simulation cost of one frame (no rendering) of a small level: pets on leashes following an owner
// who walks a circle, and aliens wandering in their areas, over 5/20/50 pets by 20/100/300 aliens.
// The figures to read are the frame time as the crowd grows and allocations/frame, which a steady
// scene keeps at 0. BM_LevelFrame packs every alien into four wide areas, so the crowd also grows
// denser; BM_LevelFrameSpreadAreas gives them level-sized areas, so only their number grows.
// BM_LevelFrameBesideRawLibraries times the crowded frame and then Bullet and DetourCrowd alone on a copy of
// its bodies, triggers and agents (Bench::RawLibraries); ratio is the game's frame over theirs (target 1.5
// or less, and 0.5 ms for the frame of 50 pets and 300 aliens).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "bench/support/BesideRawLibraries.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/aliens/areas/AlienArea.h"
#include "game/aliens/templates/AlienTemplate.h"
#include "game/infrastructure/EnumText.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"
#include "game/infrastructure/providers/PrefabData.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/PetInfo.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/spawn/PetSpawner.h"
#include "game/pets/spawn/RopeLeash.h"
#include "game/pets/spawn/RopeLeashTemplate.h"
#include "game/pets/templates/PetTemplate.h"
#include "game/shell/LevelBlock.h"

namespace {

using Engine::Vector3;
using Gameplay::Characters::AlienArea;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetInfoPtr;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 3.0f;
constexpr float kWalkRadius = 4.0f;   // the owner's circle around the origin
constexpr float kWalkSpeed = 2.0f;    // units per second
constexpr int kAreaCount = 4;
constexpr int kAliensPerSpreadArea = 6;   // about what a level's area holds
constexpr float kSpreadSpacing = 5.0f;    // between the centres of spread areas

Engine::JsonReader ReaderOf(const std::string& text, std::string source) {
    return Engine::JsonReader(Engine::Json::parse(text), std::move(source), Engine::JsonReader::Mode::Strict);
}

// Leads the pets around a circle, as a player walking about the level; it never asks them to fight.
class WalkingOwner : public Engine::Component, public Gameplay::Characters::IPetOwner {
public:
    void SetRopePoint(Engine::Transform& ropePoint) { _ropePoint = &ropePoint; }
    void ReservePets(int count) { _pets.reserve(static_cast<size_t>(count)); }

    Engine::Component& OwnerComponent() const override { return const_cast<WalkingOwner&>(*this); }
    Engine::Transform& RopePoint() const override { return _ropePoint ? *_ropePoint : GetTransform(); }
    const Gameplay::Characters::PetOwnerConfig& OwnerConfig() const override { return *_config; }
    float RopeMaxLength() const override { return 4.0f; }
    float MoveSpeed() const override { return 1.0f; }
    float CaptureSpeed() const override { return 1.0f; }
    bool IsMoving() const override { return true; }
    std::span<const PetInfoPtr> Pets() const override { return _pets; }
    void AddNewPet(const PetInfoPtr& info) override { _pets.push_back(info); }
    void RemovePet(const PetInfoPtr& info) override {
        _pets.erase(std::remove(_pets.begin(), _pets.end(), info), _pets.end());
    }
    void PetAtMaxLength(Pet& pet, bool value) override {
        for (const PetInfoPtr& info : _pets) {
            if (info->GetPet() != &pet) continue;
            if (auto* leash = info->GetRopeLeash()) leash->SetZeroStretching(value);
            return;
        }
    }
    const std::vector<Engine::Ref<Gameplay::Characters::Alien>>& AggressionTargets() const override { return _noTargets; }
    const std::vector<Engine::Ref<Gameplay::Characters::Alien>>& AttackTargets() const override { return _noTargets; }
    void NoOccupiedAttackTargets(std::vector<Engine::Ref<Gameplay::Characters::Alien>>& into) const override { into.clear(); }
    bool IsBackpackAvailable(int) const override { return false; }
    void GetAlienAsResource(Gameplay::Characters::Alien&) override {}

    // Walks before the pets think, as the player's movement does.
    void Update() override {
        _angle += kWalkSpeed / kWalkRadius * GetWorld().GetTime().deltaTime;
        const Vector3 position(std::cos(_angle) * kWalkRadius, 0.0f, std::sin(_angle) * kWalkRadius);
        GetTransform().SetPosition(position);
        GetTransform().SetForward(Vector3(-std::sin(_angle), 0.0f, std::cos(_angle)));
    }

private:
    std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> _config =
        std::make_shared<Gameplay::Characters::PetOwnerConfig>();
    Engine::Transform* _ropePoint = nullptr;
    std::vector<PetInfoPtr> _pets;
    std::vector<Engine::Ref<Gameplay::Characters::Alien>> _noTargets;
    float _angle = 0.0f;
};

// Every pet of every breed and stage by its template name, and the effects pets and aliens play.
std::string Catalogue() {
    using Gameplay::Characters::PetTemplate;
    std::string pets;
    for (const auto& type : Infrastructure::EnumMembers<Infrastructure::PetType>()) {
        for (const auto& stage : Infrastructure::EnumMembers<Infrastructure::PetStage>()) {
            if (!pets.empty()) pets += ",";
            pets += "{\"type\": \"" + std::string(type.name) + "\", \"stage\": \"" + std::string(stage.name) +
                    "\", \"prefab\": \"" + PetTemplate::TemplateName(type.value, stage.value) +
                    "\", \"captivePrefab\": \"" + PetTemplate::CaptiveTemplateName(type.value, stage.value) + "\"}";
        }
    }
    return R"({"particlePrefabs": {"Poof": "ParticlePoof", "PetHit": "ParticlePetHit", "PetHeal": "ParticlePetHeal",
                                   "AlienBlood": "ParticleAlienBlood"},
               "petPrefabs": [)" + pets + "]}";
}

// Crowded: four wide areas in the ground's corners take every alien, so more aliens stand closer together.
// Spread: small areas of a level's size on a grid, as many as the aliens need, so the crowd keeps its density.
enum class AreaLayout { Crowded, Spread };

// Half cowards, half aggressors, in entries of at most what one entry may hold.
std::string AreaParameters(int aliens, float radius) {
    constexpr int kMostPerEntry = 30;
    std::string entries;
    const auto add = [&](const char* prefab, int count) {
        for (; count > 0; count -= kMostPerEntry) {
            if (!entries.empty()) entries += ", ";
            entries += std::string(R"({"alienPrefab": ")") + prefab + R"(", "maxAlienAtTime": )" +
                       std::to_string(std::min(count, kMostPerEntry)) + "}";
        }
    };
    const int cowards = aliens / 2;
    add("AlienCoward", cowards);
    add("AlienAggressor", aliens - cowards);
    return R"({"radius": )" + std::to_string(radius) + R"(, "spawnCooldown": 2, "aliensInArea": [)" + entries + "]}";
}

struct LevelScene {
    Engine::World world;
    WalkingOwner* owner = nullptr;
    std::vector<AlienArea*> areas;

    LevelScene(int pets, int aliens, AreaLayout layout) {
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
        Engine::Random::InitState(11);
        Gameplay::Providers::ParticleEffectTemplate::RegisterTemplates();
        Gameplay::Characters::PetTemplate::RegisterTemplates();
        Gameplay::Characters::RopeLeashTemplate::RegisterTemplate();
        Gameplay::Characters::AlienTemplate::RegisterTemplates();
        world.CreateObject("PrefabProvider")
            .AddComponent<Gameplay::Providers::PrefabProvider>(std::make_shared<const Gameplay::Providers::PrefabData>(
                Gameplay::Providers::PrefabData::Read(ReaderOf(Catalogue(), "prefab_data.json"))));
        Infrastructure::LevelBlock::Build(world, Infrastructure::LevelBlock::Kind::Ground);   // 40 x 40, top at y = 0
        world.System<Engine::NavigationWorld>().Build();

        AddOwner(pets);
        AddPets(pets);
        if (layout == AreaLayout::Crowded) {
            AddCrowdedAreas(aliens);
        } else {
            AddSpreadAreas(aliens);
        }
    }

    void AddOwner(int pets) {
        Engine::SceneObject& ownerObject = world.CreateObject("Owner");
        ownerObject.GetTransform().SetPosition(Vector3(kWalkRadius, 0.0f, 0.0f));
        owner = &ownerObject.AddComponent<WalkingOwner>();
        owner->ReservePets(pets);
        Engine::SceneObject& ropePoint = world.CreateObject("OwnerRopePoint", &ownerObject.GetTransform());
        ropePoint.GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        owner->SetRopePoint(ropePoint.GetTransform());
    }

    void AddPets(int pets) {
        auto& spawner = world.CreateObject("PetSpawner").AddComponent<Gameplay::Characters::PetSpawner>();
        spawner.SetPetOwner(*owner);
        const auto types = Infrastructure::EnumMembers<Infrastructure::PetType>();
        for (int i = 0; i < pets; ++i) {
            Pet* pet = nullptr;
            const auto type = types[static_cast<size_t>(i) % types.size()].value;
            if (!spawner.TrySpawn(type, Infrastructure::PetStage::Default, pet, std::nullopt, nullptr)) {
                throw std::runtime_error("a pet did not spawn");
            }
        }
    }

    void AddCrowdedAreas(int aliens) {
        constexpr float kCorner = 12.0f;
        const Vector3 centres[kAreaCount] = {
            {kCorner, 0.0f, kCorner}, {-kCorner, 0.0f, kCorner}, {kCorner, 0.0f, -kCorner}, {-kCorner, 0.0f, -kCorner}};
        for (int i = 0; i < kAreaCount; ++i) {
            AddArea(centres[i], aliens / kAreaCount + (i < aliens % kAreaCount ? 1 : 0), 5.0f);
        }
    }

    // Grid cells clear of the owner's walk and the pets around it, filled until every alien has a place.
    void AddSpreadAreas(int aliens) {
        constexpr int kCells = 8;
        constexpr float kClearance = 2.0f * kWalkRadius;
        for (int row = 0; row < kCells && aliens > 0; ++row) {
            for (int column = 0; column < kCells && aliens > 0; ++column) {
                const Vector3 centre((static_cast<float>(column) - 3.5f) * kSpreadSpacing, 0.0f,
                                     (static_cast<float>(row) - 3.5f) * kSpreadSpacing);
                if (glm::length(centre) < kClearance) continue;
                const int share = std::min(aliens, kAliensPerSpreadArea);
                AddArea(centre, share, 2.0f);
                aliens -= share;
            }
        }
        if (aliens > 0) throw std::runtime_error("the ground has no room for every spread area");
    }

    // As a level layout builds an area: its parameters are read before the creation calls run.
    void AddArea(Vector3 centre, int aliens, float radius) {
        const Engine::JsonReader reader = ReaderOf(AreaParameters(aliens, radius), "levels/bench_level.json");
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = AlienArea::Build(w);
            root.GetTransform().SetPosition(centre);
            AlienArea* area = root.GetComponent<AlienArea>();
            area->ReadLevelParameters(reader);
            areas.push_back(area);
            return root;
        });
    }

    int AlienCount() const {
        int count = 0;
        for (const AlienArea* area : areas) count += area->AlienCount();
        return count;
    }
};

void MeasureLevelFrame(benchmark::State& state, AreaLayout layout) {
    const int pets = static_cast<int>(state.range(0));
    const int aliens = static_cast<int>(state.range(1));
    LevelScene scene(pets, aliens, layout);
    for (int frame = 0; frame < static_cast<int>(kWarmUpSeconds * 60.0f); ++frame) scene.world.Step(kFrame);

    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        scene.world.Step(kFrame);
        ++frames;
    }
    state.counters["allocations/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["petsOnLeash"] = static_cast<double>(scene.owner->PetsCount());
    state.counters["aliensAlive"] = static_cast<double>(scene.AlienCount());
}
void BM_LevelFrame(benchmark::State& state) { MeasureLevelFrame(state, AreaLayout::Crowded); }
void BM_LevelFrameSpreadAreas(benchmark::State& state) { MeasureLevelFrame(state, AreaLayout::Spread); }

BENCHMARK(BM_LevelFrame)
    ->ArgNames({"pets", "aliens"})
    ->ArgsProduct({{5, 20, 50}, {20, 100, 300}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameSpreadAreas)
    ->ArgNames({"pets", "aliens"})
    ->ArgsProduct({{5, 20, 50}, {20, 100, 300}})
    ->Unit(benchmark::kMicrosecond);

void BM_LevelFrameBesideRawLibraries(benchmark::State& state) {
    constexpr int kComparedFrames = 600;
    using Clock = std::chrono::steady_clock;
    LevelScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), AreaLayout::Crowded);
    for (int frame = 0; frame < static_cast<int>(kWarmUpSeconds * 60.0f); ++frame) scene.world.Step(kFrame);
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int frame = 0; frame < kComparedFrames; ++frame) scene.world.Step(kFrame);
        const double game = std::chrono::duration<double>(Clock::now() - start).count();
        Bench::ReportBesideRawLibraries(state, scene.world, game, kComparedFrames, kFrame);
    }
}
BENCHMARK(BM_LevelFrameBesideRawLibraries)
    ->ArgNames({"pets", "aliens"})
    ->Args({5, 20})
    ->Args({50, 300})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
