// The home circle on a small ground with the shipped character walking in and out: the backpack's
// payout goes to the balance both ways and the pets heal only while inside; the circle takes its
// size from the level, and a level's circle is its character's home.
#include "game/pets/home/BaseHouse.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "game/economy/ResourceCost.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"
#include "game/infrastructure/providers/PrefabData.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/player/characters/Health.h"
#include "game/pets/Pet.h"
#include "game/pets/owner/PetOwner.h"
#include "game/pets/spawn/PetSpawner.h"
#include "game/pets/spawn/RopeLeashTemplate.h"
#include "game/pets/templates/PetTemplate.h"
#include "game/player/input/IAxisSource.h"
#include "game/player/input/TouchInput.h"
#include "game/shell/templates/PlayerTemplate.h"
#include "game/shell/LevelLayout.h"
#include "game/shell/LevelTemplate.h"
#include "game/shell/PlayerSpawner.h"
#include "tests/support/TestStore.h"

namespace {

using Engine::Vector3;
using Gameplay::Characters::BaseHouse;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetOwner;
using Gameplay::Resources::ResourceCost;
using Gameplay::Resources::ResourceHandler;
using Infrastructure::Enums::ResourceType;

// Walks the shipped character in and out of a home circle and checks what a visit does to the
// balance, the backpack and the pet's health; further tests check how a level's JSON sets up the
// circle. HomeScene builds its world in the constructor: templates first, then the prefab
// provider, input, ground and house, and last the character, the mesh and the pet. Tests steer by
// setting a stick direction and step the world by a fixed frame. The assets root and the resource
// entries are global, so they are restored or reset at the end.
constexpr float kFrame = 1.0f / 60.0f;

// A scope guard: the shipped assets are the root for as long as it lives, and the root found
// before is put back afterwards, so later tests are not affected.
class ShippedAssets {
public:
    ShippedAssets() : _previous(Engine::AuthoredData::Root()) {
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    }
    ~ShippedAssets() { Engine::AuthoredData::SetRoot(_previous); }

private:
    std::filesystem::path _previous;
};

// Lets a test write its level as a string. The bad cases further down rely on errors that name the
// offending field.
Engine::JsonReader ReaderOf(const std::string& text) {
    return Engine::JsonReader(Engine::Json::parse(text), "level.json", Engine::JsonReader::Mode::Strict);
}

// The shipped character with one pet on its leash, standing at the origin of a baked floor, and a
// home circle ahead of it along +X.
struct HomeScene {
    static constexpr Vector3 kHouseCentre{6.0f, 0.0f, 0.0f};
    // The centre and radius repeat the numbers in the layout text of the constructor; change them
    // together.
    static constexpr float kHouseRadius = 2.5f;

    Testing::TestStore store;
    // Declared before the world, so the shipped root is set before anything is loaded and stays
    // set until the world is destroyed.
    ShippedAssets assets;
    Engine::World world;
    Infrastructure::FixedAxisSource stick;
    // These point at components the world owns. The owner and the pet stay null when their setup
    // fails, so a test has to check them before use.
    PetOwner* owner = nullptr;
    Pet* pet = nullptr;
    BaseHouse* house = nullptr;

    HomeScene() {
        // A fixed seed makes every run draw the same random numbers.
        Engine::Random::InitState(5);
        // The counts outlive a single scene, so money from an earlier test is cleared before this
        // one starts.
        ResourceHandler::ResetEntries();
        // The templates are asked for by name below, \"Player\" and \"BaseHouse\" among them, so
        // they have to be registered first.
        Gameplay::Characters::PlayerTemplate::RegisterTemplate();
        Gameplay::Characters::PetTemplate::RegisterTemplates();
        Gameplay::Characters::RopeLeashTemplate::RegisterTemplate();
        Gameplay::Providers::ParticleEffectTemplate::RegisterTemplates();
        BaseHouse::RegisterTemplate();
        world.CreateObject("PrefabProvider")
            .AddComponent<Gameplay::Providers::PrefabProvider>(
                std::make_shared<const Gameplay::Providers::PrefabData>(Gameplay::Providers::PrefabData::Load()));
        auto& touch = world.CreateObject("TouchInput").AddComponent<Infrastructure::TouchInput>();
        Infrastructure::TouchInput::SetActive(true);
        // The stick takes the place of real touches: whatever SetDirection holds is what the
        // character walks by.
        touch.SetAxisSource(&stick);

        Engine::SceneObject& ground = world.CreateObject("Ground");
        // The box is one unit thick and centred at -0.5, which puts its top at height 0, where the
        // character stands.
        ground.GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<Engine::BoxCollider>().SetSize(Vector3(40.0f, 1.0f, 40.0f));
        ground.AddComponent<Engine::NavMeshSource>().GetGeometry().AddGround(Vector3(0.0f), Engine::Vector2(40.0f, 40.0f));

        house = &LayOut(R"({"objects": [{"template": "BaseHouse", "id": "home", "position": [6, 0, 0],
                                           "parameters": {"radius": 2.5}}]})");
        Engine::SceneObject* character = world.Instantiate("Player");
        owner = character ? character->GetComponent<PetOwner>() : nullptr;
        // Built once the ground is in place and before the pet is spawned, as the pet needs a mesh
        // to walk on.
        EXPECT_TRUE(world.System<Engine::NavigationWorld>().Build());
        // An ASSERT cannot be used in a constructor, so a missing owner just ends the setup here
        // and leaves the pet null for the test to notice.
        if (!owner) return;
        auto& spawner = world.CreateObject("PetSpawner").AddComponent<Gameplay::Characters::PetSpawner>();
        spawner.SetPetOwner(*owner);
        EXPECT_TRUE(spawner.TrySpawn(Infrastructure::PetType::Doberman, Infrastructure::PetStage::Default, pet,
                                     Vector3(0.0f, 0.0f, -1.0f), nullptr));
        Frames(10);
    }
    ~HomeScene() { ResourceHandler::ResetEntries(); }

    // Only the first object is returned, so the text has to start with a BaseHouse. Invalid
    // parameters come out as an AuthoringError, which the bad cases below wait for.
    BaseHouse& LayOut(const std::string& text) {
        const auto layout = Infrastructure::LevelLayout::Read(ReaderOf(text));
        return *layout.Instantiate(world).front()->GetComponent<BaseHouse>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Walks with the stick held until `arrived` holds (true) or five seconds pass (false).
    template <typename Arrived>
    bool WalkUntil(Engine::Vector2 direction, Arrived arrived) {
        stick.SetDirection(direction);
        for (int frame = 0; frame < 300; ++frame) {
            // Steps before asking, so even a condition that already holds costs one frame.
            world.Step(kFrame);
            if (arrived()) break;
        }
        // Let go whether or not the character arrived, so it does not walk on during the frames a
        // test runs next. No step follows before `arrived` is asked again, so the answer fits the
        // frame the loop stopped on.
        stick.SetDirection(Engine::Vector2(0.0f));
        return arrived();
    }
    // Height is dropped, so only the distance along the ground counts.
    float DistanceToHouse() const {
        const Vector3 position = owner->GetTransform().GetPosition();
        return Engine::Distance(Vector3(position.x, 0.0f, position.z), kHouseCentre);
    }
    // Goes into the backpack only; Money() does not change until the house pays it out.
    void Load(int money) {
        const std::array<ResourceCost, 1> payout{ResourceCost(ResourceType::Money, money)};
        owner->Backpack()->AddBalance(payout);
    }
    static int Money() { return ResourceHandler::GetResourceCount(ResourceType::Money); }
    // A health far above what a visit heals, so the healing is still under way when the character leaves.
    void WoundPet() {
        Gameplay::Characters::Health& health = *pet->GetHealth();
        health.Init(100000.0f, 0.0f, 0.0f);
        // Leaves 1000 of 100000, so there is far more to heal than a short visit can.
        health.Decrease(99000.0f);
    }
};

TEST(BaseHouse, WalkingInEmptiesTheBackpackAndHealsWalkingOutEmptiesAgainAndStopsHealing) {
    HomeScene scene;
    ASSERT_NE(scene.owner, nullptr) << "the shipped character carries a pet owner";
    ASSERT_NE(scene.pet, nullptr);
    scene.WoundPet();
    scene.Load(7);
    const int before = HomeScene::Money();

    // Until 1.5 from the centre, a full unit inside the edge, so the character is clearly in the
    // circle. Walking along +X from the origin, that is at about x = 4.5.
    ASSERT_TRUE(scene.WalkUntil({1.0f, 0.0f}, [&] { return scene.DistanceToHouse() < HomeScene::kHouseRadius - 1.0f; }));
    // Gives the circle time to notice the character and pay out before the balance is read.
    scene.Frames(2);
    EXPECT_EQ(HomeScene::Money(), before + 7);
    // The money has to be moved, not copied, or the next payout would count it twice.
    EXPECT_EQ(scene.owner->Backpack()->Balance().Get(ResourceType::Money), 0);
    EXPECT_TRUE(scene.pet->IsHealing());
    const float healthInside = scene.pet->GetHealth()->CurrentHealth();
    scene.Frames(30);
    EXPECT_GT(scene.pet->GetHealth()->CurrentHealth(), healthInside);

    // Whatever came into the backpack while at home is paid out on the way out.
    scene.Load(3);
    // Leaves sideways along -Z, until 4 from the centre and well clear of the edge.
    ASSERT_TRUE(scene.WalkUntil({0.0f, -1.0f}, [&] { return scene.DistanceToHouse() > HomeScene::kHouseRadius + 1.5f; }));
    scene.Frames(2);
    // The 7 paid on the way in plus the 3 loaded while inside.
    EXPECT_EQ(HomeScene::Money(), before + 10);
    EXPECT_FALSE(scene.pet->IsHealing());
    const float healthOutside = scene.pet->GetHealth()->CurrentHealth();
    scene.Frames(30);
    // Compared exactly, since outside the circle not even a small amount may be healed.
    EXPECT_EQ(scene.pet->GetHealth()->CurrentHealth(), healthOutside);
}

TEST(BaseHouse, CircleAndTriggerTakeTheLevelsRadius) {
    HomeScene scene;
    const Engine::SphereCollider* trigger = scene.house->GetSceneObject().GetComponentInChildren<Engine::SphereCollider>();
    ASSERT_NE(trigger, nullptr);
    // The trigger decides where the house works and the circle shows it, so both have to follow
    // the same radius from the level.
    EXPECT_FLOAT_EQ(trigger->GetRadius(), HomeScene::kHouseRadius);
    const Engine::Transform* circle = scene.house->GetTransform().Find("Circle");
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->GetLocalScale().x, HomeScene::kHouseRadius);
    EXPECT_FLOAT_EQ(circle->GetLocalScale().z, HomeScene::kHouseRadius);
    // The kennel stands outside the ring, out of the way in and out.
    const Engine::Transform* kennel = scene.house->GetTransform().Find("Kennel");
    ASSERT_NE(kennel, nullptr);
    // With a radius of 2.5 the kennel has to stand more than 3 from the centre.
    EXPECT_GT(Engine::Magnitude(kennel->GetLocalPosition()), HomeScene::kHouseRadius + 0.5f);

    // `field` is the end of the path the error must name: \"/radius\" is looked for as
    // \"/objects/0/parameters/radius\".
    struct BadCase {
        const char* parameters;
        const char* field;
    };
    // One case each for a value out of range, a value of the wrong type and a field the template
    // does not know.
    constexpr BadCase kBad[] = {
        {R"({"radius": 0})", "/radius"},
        {R"({"radius": "wide"})", "/radius"},
        {R"({"size": 3})", "/size"},
    };
    for (const BadCase& bad : kBad) {
        const std::string text = std::string(R"({"objects": [{"template": "BaseHouse", "parameters": )") +
                                 bad.parameters + "}]}";
        try {
            scene.LayOut(text);
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << bad.parameters;
        } catch (const Engine::AuthoringError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("/objects/0/parameters") + bad.field), std::string::npos)
                << error.what();
        }
    }
}

TEST(BaseHouse, ALevelsHomeCircleIsItsOwnersHouseAndWhereTheCharacterComesBack) {
    Testing::TestStore store;
    ShippedAssets assets;
    Engine::World world;
    Gameplay::Characters::PlayerTemplate::RegisterTemplate();
    BaseHouse::RegisterTemplate();
    // The start and the home lie apart, and neither is at the origin, so a character left at a
    // default position fails the checks.
    const auto layout = Infrastructure::LevelLayout::Read(ReaderOf(R"({
        "playerStart": {"position": [0, 0, -5]},
        "objects": [{"template": "BaseHouse", "id": "home", "position": [4, 0, 3], "parameters": {"radius": 2}}]})"));
    Engine::SceneObject& level = Infrastructure::LevelTemplate::Build(world, layout, "level", "Player");
    // A few frames for the spawner to bring in the character before it is asked for.
    for (int i = 0; i < 3; ++i) world.Step(kFrame);

    auto* spawner = level.GetComponent<Infrastructure::PlayerSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->Character(), nullptr);
    const auto* owner = spawner->Character()->GetComponent<PetOwner>();
    // The object's id in the level text is the name it is found by under the level.
    const Engine::Transform* home = level.GetTransform().Find("home");
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(owner->BaseHouse(), &home->GetSceneObject()) << "the guidance arrow points at the circle";
    // Horizontally: with no ground under it the character falls.
    const auto flat = [&] {
        const Vector3 position = spawner->Character()->GetTransform().GetPosition();
        return Engine::Vector2(position.x, position.z);
    };
    EXPECT_LT(Engine::Distance(flat(), Engine::Vector2(0.0f, -5.0f)), 0.01f) << "it starts at the level's start";

    // No frame is run before the next check, so the character has to be moved at once rather than
    // walk there.
    spawner->ReturnToHome();
    EXPECT_LT(Engine::Distance(flat(), Engine::Vector2(4.0f, 3.0f)), 0.01f);
}

} // namespace
