#pragma once
// Small scenes for the pet tests: a world stepped at 1/60 s frames with a seed, a baked floor,
// the shipped assets as the authored root with the pet, leash and particle templates registered, a
// template catalogue naming the pets, and a fake owner that stands, walks, holds the target lists a
// test gives it and records what the pets and the spawner tell it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/aliens/Alien.h"
#include "engine/core/Ref.h"
#include "game/aliens/Alien.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"
#include "game/infrastructure/providers/PrefabData.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/pets/IPetOwner.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviours/PetStateMachine.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/pets/spawn/PetSpawner.h"
#include "game/pets/spawn/RopeLeash.h"
#include "game/pets/spawn/RopeLeashTemplate.h"
#include "game/pets/templates/PetTemplate.h"

namespace PetTesting {

using Engine::Vector3;
using Gameplay::Characters::Alien;
using Gameplay::Characters::IPetOwner;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetInfoPtr;

inline constexpr float kFrame = 1.0f / 60.0f;

inline Engine::JsonReader ReaderOf(const std::string& text, std::string source = "test.json") {
    return Engine::JsonReader(Engine::Json::parse(text), std::move(source), Engine::JsonReader::Mode::Strict);
}

// The character that leads the pets, as far as pets see it: it stands where it is put, walks when
// told, and keeps the pets the spawner hands it.
class FakeOwner : public Engine::Component, public IPetOwner {
public:
    float ropeMaxLength = 4.0f;
    float moveSpeed = 1.0f;
    float captureSpeed = 1.0f;
    std::vector<Engine::Ref<Alien>> attackTargets;
    std::vector<Engine::Ref<Alien>> aggressionTargets;
    float groupCapture = 1.0f;
    int backpackRoom = 100;   // weight units
    Vector3 velocity{0.0f};   // walking: units per second, and facing that way
    std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> config =
        std::make_shared<Gameplay::Characters::PetOwnerConfig>();

    int loseAllPets = 0;
    bool lastPetAliveAtLoss = false;   // the removed pet's object still existed when the last pet went
    std::vector<std::pair<Pet*, bool>> atMaxLength;
    std::vector<Alien*> handedOver;   // GetAlienAsResource, in order

    void SetRopePoint(Engine::Transform& ropePoint) { _ropePoint = &ropePoint; }

    Engine::Component& OwnerComponent() const override { return const_cast<FakeOwner&>(*this); }
    Engine::Transform& RopePoint() const override { return _ropePoint ? *_ropePoint : GetTransform(); }
    const Gameplay::Characters::PetOwnerConfig& OwnerConfig() const override { return *config; }
    float RopeMaxLength() const override { return ropeMaxLength; }
    float MoveSpeed() const override { return moveSpeed; }
    float CaptureSpeed() const override { return captureSpeed; }
    bool IsMoving() const override { return Engine::Magnitude(velocity) > 0.0f; }
    std::span<const PetInfoPtr> Pets() const override { return _pets; }
    void AddNewPet(const PetInfoPtr& info) override { _pets.push_back(info); }
    void RemovePet(const PetInfoPtr& info) override {
        _pets.erase(std::remove(_pets.begin(), _pets.end(), info), _pets.end());
        if (!_pets.empty()) return;
        ++loseAllPets;
        lastPetAliveAtLoss = info->GetPet() && !info->GetPet()->GetSceneObject().IsDestroying();
    }
    void PetAtMaxLength(Pet& pet, bool value) override {
        atMaxLength.emplace_back(&pet, value);
        for (const PetInfoPtr& info : _pets) {
            if (info->GetPet() != &pet) continue;
            if (auto* leash = info->GetRopeLeash()) leash->SetZeroStretching(value);
            return;
        }
    }
    const std::vector<Engine::Ref<Alien>>& AggressionTargets() const override { return aggressionTargets; }
    const std::vector<Engine::Ref<Alien>>& AttackTargets() const override { return attackTargets; }
    void NoOccupiedAttackTargets(std::vector<Engine::Ref<Alien>>& into) const override {
        into.clear();
        for (const Engine::Ref<Alien>& handle : attackTargets) {
            if (handle && static_cast<float>(handle->DamageDealerCount()) < groupCapture) into.push_back(handle);
        }
    }
    bool IsBackpackAvailable(int weight) const override { return weight <= backpackRoom; }
    void GetAlienAsResource(Alien& alien) override { handedOver.push_back(&alien); }

    // Walks before the pets think, as the player's movement does.
    void Update() override {
        if (!IsMoving()) return;
        Engine::Transform& transform = GetTransform();
        transform.SetPosition(transform.GetPosition() + velocity * GetWorld().GetTime().deltaTime);
        transform.SetForward(Engine::Normalized(velocity));
    }

private:
    Engine::Transform* _ropePoint = nullptr;
    std::vector<PetInfoPtr> _pets;
};

// Every pet of every breed and stage, by its registered template name; `particles` adds entries of the
// particle table ("\"AlienHit\": \"ParticleAlienHit\"").
inline std::string Catalogue(const std::string& particles = "") {
    std::string pets;
    for (const auto& type : Infrastructure::EnumMembers<Infrastructure::PetType>()) {
        for (const auto& stage : Infrastructure::EnumMembers<Infrastructure::PetStage>()) {
            if (!pets.empty()) pets += ",";
            pets += "{\"type\": \"" + std::string(type.name) + "\", \"stage\": \"" + std::string(stage.name) +
                    "\", \"prefab\": \"" + Gameplay::Characters::PetTemplate::TemplateName(type.value, stage.value) +
                    "\", \"captivePrefab\": \"" +
                    Gameplay::Characters::PetTemplate::CaptiveTemplateName(type.value, stage.value) + "\"}";
        }
    }
    return R"({"particlePrefabs": {"Poof": "ParticlePoof", "PetHit": "ParticlePetHit", "PetHeal": "ParticlePetHeal")" +
           (particles.empty() ? "" : ", " + particles) + R"(}, "petPrefabs": [)" + pets + "]}";
}

class PetScene : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Engine::AuthoredData::Root();
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
        Engine::Random::InitState(11);
        Gameplay::Providers::ParticleEffectTemplate::RegisterTemplates();
        Gameplay::Characters::PetTemplate::RegisterTemplates();
        Gameplay::Characters::RopeLeashTemplate::RegisterTemplate();
        world.CreateObject("PrefabProvider")
            .AddComponent<Gameplay::Providers::PrefabProvider>(std::make_shared<const Gameplay::Providers::PrefabData>(
                Gameplay::Providers::PrefabData::Read(ReaderOf(Catalogue(), "prefab_data.json"))));

        Engine::SceneObject& ownerObject = world.CreateObject("Owner");
        owner = &ownerObject.AddComponent<FakeOwner>();
        Engine::SceneObject& ropePoint = world.CreateObject("OwnerRopePoint", &ownerObject.GetTransform());
        ropePoint.GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        owner->SetRopePoint(ropePoint.GetTransform());
        spawner = &world.CreateObject("PetSpawner").AddComponent<Gameplay::Characters::PetSpawner>();
        spawner->SetPetOwner(*owner);
    }
    void TearDown() override { Engine::AuthoredData::SetRoot(_previousRoot); }

    // A 40 x 40 floor around the origin, with boxes added before the bake.
    Engine::NavMeshGeometry& Floor() {
        if (!_floor) {
            _floor = &world.CreateObject("Floor").AddComponent<Engine::NavMeshSource>().GetGeometry();
            _floor->AddGround(Vector3(0.0f), Engine::Vector2(40.0f, 40.0f));
        }
        return *_floor;
    }
    bool Bake() {
        Floor();
        return world.System<Engine::NavigationWorld>().Build();
    }

    Pet& Spawn(Infrastructure::PetType type = Infrastructure::PetType::GermanShepherd,
               Infrastructure::PetStage stage = Infrastructure::PetStage::Default,
               std::optional<Vector3> spawnPoint = std::nullopt,
               std::shared_ptr<Gameplay::Characters::PetState> state = nullptr) {
        Pet* pet = nullptr;
        EXPECT_TRUE(spawner->TrySpawn(type, stage, pet, spawnPoint, std::move(state)));
        return *pet;
    }

    // An alien with no body or behaviours, only something to put in the owner's lists.
    Alien& StandInAlien(Vector3 position) {
        Engine::SceneObject& object = world.CreateObject("StandInAlien");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Alien>();
    }

    static std::optional<Gameplay::Characters::PetBehaviorKind> KindOf(const Pet& pet) {
        return pet.StateMachine() ? pet.StateMachine()->CurrentKind() : std::nullopt;
    }
    static float Horizontal(Vector3 a, Vector3 b) { return Engine::Distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z)); }
    Vector3 OwnerPosition() const { return owner->OwnerPosition(); }
    float DistanceToOwner(const Pet& pet) const { return Engine::Distance(pet.GetTransform().GetPosition(), OwnerPosition()); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Engine::World world;
    FakeOwner* owner = nullptr;
    Gameplay::Characters::PetSpawner* spawner = nullptr;

private:
    std::filesystem::path _previousRoot;
    Engine::NavMeshGeometry* _floor = nullptr;
};

} // namespace PetTesting
