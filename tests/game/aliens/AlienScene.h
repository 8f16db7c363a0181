#pragma once
// Small scenes for the alien tests: a world stepped at 1/60 s frames on a baked 30 x 30 ground with a
// crate, one area around the origin, the shipped alien kinds registered from the source tree's
// assets, and stand-in pets (a kinematic trigger sphere that counts the strikes it takes).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/aliens/Alien.h"
#include "game/aliens/IAlienArea.h"
#include "game/aliens/IAlienOpponent.h"
#include "game/aliens/templates/AlienTemplate.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/PooledParticle.h"
#include "game/infrastructure/ReleaseAfterDelay.h"
#include "game/infrastructure/providers/PrefabData.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/shell/LevelBlock.h"

namespace AlienTesting {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr std::string_view kCoward = "AlienCoward";
inline constexpr std::string_view kAggressor = "AlienAggressor";

inline Engine::JsonReader ReaderOf(std::string_view text, std::string source = "test.json") {
    return Engine::JsonReader(Engine::Json::parse(text), std::move(source), Engine::JsonReader::Mode::Strict);
}

inline Gameplay::Characters::AlienTemplate::Settings SettingsOf(std::string_view text) {
    return Gameplay::Characters::AlienTemplate::Settings::Read(ReaderOf(text));
}

// The source tree's assets for the test's duration.
struct SourceAssets {
    SourceAssets() { Engine::AuthoredData::SetRoot(std::string(LEASHBOUND_SOURCE_DIR) + "/assets"); }
    ~SourceAssets() { Engine::AuthoredData::SetRoot("assets"); }
};

// A round area as the alien areas make their points: a random point of the unit sphere, flattened.
class TestArea : public Engine::Component, public Gameplay::Characters::IAlienArea {
public:
    float radius = 4.0f;
    float panicRadius = 7.0f;
    std::vector<Engine::Vector3> wanderPoints;
    std::vector<Engine::Vector3> panicPoints;

    Engine::Vector3 GetRandomPoint(bool isPanic) override {
        const float r = isPanic ? panicRadius : radius;
        const Engine::Vector3 s = Engine::Random::InsideUnitSphere();
        const Engine::Vector3 point = GetTransform().GetPosition() + Engine::Vector3(s.x * r, 0.0f, s.z * r);
        (isPanic ? panicPoints : wanderPoints).push_back(point);
        return point;
    }
};

class TestPet : public Engine::Component, public Gameplay::Characters::IAlienOpponent {
public:
    struct Strike {
        double time;
        float damage;
    };
    float health = 100.0f;
    std::vector<Strike> strikes;

    bool IsDead() const override { return health <= 0.0f; }
    void TakeDamage(float value) override {
        if (IsDead()) return;
        health -= value;
        strikes.push_back({GetWorld().GetTime().time, value});
    }
};

// Where and when the blood effect played, through the catalogue entry the scene installs.
struct BloodLog : Engine::Component {
    std::vector<Engine::Vector3>* plays = nullptr;
    std::vector<double>* times = nullptr;

    void Awake() override {
        Record();
        GetComponent<Common::ObjectPool::PooledParticle>()->OnRestart.Subscribe([this] { Record(); });
    }
    void Record() {
        plays->push_back(GetTransform().GetPosition());
        times->push_back(GetWorld().GetTime().time);
    }
};

struct AlienScene {
    static constexpr Engine::Vector3 kCrate{5.0f, 0.5f, 5.0f};

    SourceAssets assets;
    Engine::World world;
    TestArea& area;
    std::vector<Engine::Vector3> bloodPlays;
    std::vector<double> bloodTimes;

    explicit AlienScene(int seed = 7) : area(world.CreateObject("Area").AddComponent<TestArea>()) {
        Engine::Random::InitState(seed);
        Infrastructure::LevelBlock::Build(world, Infrastructure::LevelBlock::Kind::Ground);   // 40 x 40, top at y = 0
        Engine::SceneObject& crate = world.CreateObject("Crate");
        crate.GetTransform().SetPosition(kCrate);
        crate.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(1.5f, 1.0f, 1.5f));
        crate.AddComponent<Engine::NavMeshSource>().GetGeometry().AddBox(kCrate, Engine::Vector3(1.5f, 1.0f, 1.5f));
        world.System<Engine::NavigationWorld>().Build();
        Gameplay::Characters::AlienTemplate::RegisterTemplates();
        InstallBlood();
    }

    // From the pool at `position`, initialised for the scene's area, as an area spawns it.
    Gameplay::Characters::Alien& Spawn(std::string_view templateName, Engine::Vector3 position = Engine::Vector3(0.0f)) {
        auto* alien = Common::ObjectPool::Pool::Get<Gameplay::Characters::Alien>(templateName, position);
        alien->Init(area);
        return *alien;
    }
    // A kind of the test's own, from JSON in the authored form.
    Gameplay::Characters::Alien& SpawnAuthored(std::string_view json, Engine::Vector3 position = Engine::Vector3(0.0f)) {
        Gameplay::Characters::AlienTemplate::RegisterTemplate("TestAlien", SettingsOf(json));
        return Spawn("TestAlien", position);
    }

    TestPet& AddPet(Engine::Vector3 position) {
        Engine::SceneObject& object = world.CreateObject("Pet");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::Rigidbody>().SetKinematic(true);
        auto& sphere = object.AddComponent<Engine::SphereCollider>();
        sphere.SetTrigger(true);
        sphere.SetRadius(0.3f);
        return object.AddComponent<TestPet>();
    }

    void InstallBlood() {
        Engine::Templates::Register("TestBlood", [this](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& effect = w.CreateObject("TestBlood");
            effect.AddComponent<Common::ObjectPool::PooledParticle>();
            effect.AddComponent<Common::ObjectPool::ReleaseAfterDelay>(0.5f);
            auto& log = effect.AddComponent<BloodLog>();
            log.plays = &bloodPlays;
            log.times = &bloodTimes;
            return effect;
        });
        auto catalogue = std::make_shared<const Gameplay::Providers::PrefabData>(
            Gameplay::Providers::PrefabData::Read(ReaderOf(R"({"particlePrefabs": {"AlienBlood": "TestBlood"}})")));
        world.CreateObject("PrefabProvider").AddComponent<Gameplay::Providers::PrefabProvider>(std::move(catalogue));
    }

    double Now() const { return world.GetTime().time; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Steps until `done` holds; the seconds it took, or a negative number when it never did.
    double Until(const std::function<bool()>& done, float maxSeconds) {
        const double start = Now();
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0f); ++i) {
            if (done()) return Now() - start;
            world.Step(kFrame);
        }
        return done() ? Now() - start : -1.0;
    }
};

inline Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

} // namespace AlienTesting
