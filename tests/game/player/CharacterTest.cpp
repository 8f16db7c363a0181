/*
 * Tests how a character lives, dies and comes back: damage, regeneration, death, respawn, ragdoll,
 * movement swaps and the developer keys. A ready-made scene supplies the player with a stick,
 * while MakeNpc assembles an alien with the parts a test asks for. Frames are stepped where
 * health, zones or the animator need time, and state that has to change at once is read right
 * after the call. DeathLog records what is true at the moment the death event is raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayerScene.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/InteractionZone.h"
#include "game/player/characters/CharacterAnimator.h"
#include "game/player/characters/NonPlayableCharacter.h"
#include "game/player/characters/Ragdoll.h"
#include "game/player/movement/NoMovement.h"

using namespace PlayerTesting;
using Engine::Vector3;
using Gameplay::Characters::CharacterBase;
using Gameplay::Characters::Health;
using Gameplay::Characters::IDamageable;
using Gameplay::Characters::NonPlayableCharacter;

namespace {

constexpr int kDeadState = Engine::Animator::StringToHash("Dead");
constexpr int kIdleState = Engine::Animator::StringToHash("Idle");

// Keeps a snapshot taken inside the death event, since reading the character afterwards could not
// show whether the body and movement were switched off before or after listeners heard of it.
struct DeathLog {
    int deaths = 0;
    bool kinematicWhenRaised = false;
    bool movementOffWhenRaised = false;

    // Reads the body and the movement unchecked, so the character watched must have both.
    void Watch(CharacterBase& character) {
        character.OnDie.Subscribe([this, &character](IDamageable& died) {
            EXPECT_EQ(&died, static_cast<IDamageable*>(&character));
            ++deaths;
            kinematicWhenRaised = character.Body()->IsKinematic();
            movementOffWhenRaised = !character.Movement()->IsEnabled();
        });
    }
};

// An alien-like character: a body, a health, optionally a far zone and a ragdoll of two loose
// parts under its model. Built held back, as a template would.
struct NpcParts {
    bool farZone = false;
    bool ragdoll = false;
    bool movement = true;
    bool kinematic = false;
    const char* data = "{}";
};

NonPlayableCharacter& MakeNpc(Engine::World& world, const NpcParts& parts) {
    Engine::SceneObject& root = world.Construct([&parts](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& object = w.CreateObject("Alien");
        object.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetKinematic(parts.kinematic);
        body.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
        capsule.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        object.AddComponent<Health>();
        if (parts.movement) object.AddComponent<Gameplay::Characters::NoMovement>();
        auto& character = object.AddComponent<NonPlayableCharacter>();
        character.InitData(DataOf(parts.data));
        CharacterBase::Parts wiring;
        if (parts.farZone) {
            Engine::SceneObject& zone = w.CreateObject("FarZone", &object.GetTransform());
            zone.AddComponent<Engine::SphereCollider>().SetTrigger(true);
            wiring.farZone = &zone.AddComponent<Gameplay::Characters::InteractionZone>();
        }
        if (parts.ragdoll) {
            Engine::SceneObject& model = w.CreateObject("Model", &object.GetTransform());
            // Two spheres of radius 0.15 placed 0.6 apart leave a gap of 0.3, so the limbs do not
            // push each other, and at height 1.5 they have room to fall.
            for (float x : {-0.3f, 0.3f}) {
                Engine::SceneObject& limb = w.CreateObject("Limb", &model.GetTransform());
                limb.GetTransform().SetLocalPosition(Vector3(x, 1.5f, 0.0f));
                limb.AddComponent<Engine::Rigidbody>();
                limb.AddComponent<Engine::SphereCollider>().SetRadius(0.15f);
            }
            wiring.ragdoll = &model.AddComponent<Gameplay::Characters::Ragdoll>();
            character.SetRagdollDeath(true);
        }
        // Setup comes after the zone and ragdoll children exist. Parts that were not asked for
        // stay unset in the wiring, and the character has to accept that.
        character.Setup(wiring);
        return object;
    });
    return *root.GetComponent<NonPlayableCharacter>();
}

std::vector<Engine::Rigidbody*> Limbs(const CharacterBase& character) {
    std::vector<Engine::Rigidbody*> limbs = character.GetSceneObject().GetComponentsInChildren<Engine::Rigidbody>(true);
    // The search starts at the character's own object, so its body is first in the list. The
    // character must have a body, or this would drop a limb or erase from an empty list.
    limbs.erase(limbs.begin());   // the character's own body
    return limbs;
}

} // namespace

TEST(Character, DiesOnceWhenItsHealthEmptiesAfterItsBodyIsMadeKinematic) {
    PlayerScene scene;
    DeathLog log;
    log.Watch(scene.player);
    scene.Frames(2);
    // 60 damage must injure and 120 in all must kill, so the test needs a player health above 60
    // and at most 120.
    scene.player.TakeDamage(60.0f);
    EXPECT_FALSE(scene.player.IsDead());
    EXPECT_TRUE(scene.player.IsInjured());
    scene.player.TakeDamage(60.0f);
    EXPECT_TRUE(scene.player.IsDead());
    EXPECT_EQ(log.deaths, 1);
    EXPECT_TRUE(log.kinematicWhenRaised);
    EXPECT_TRUE(log.movementOffWhenRaised);

    // Health raises OnEmpty on every hit that ends at zero; the character dies only once.
    scene.player.GetHealth()->Decrease(5.0f);
    scene.player.GetHealth()->Empty();
    scene.player.TakeDamage(10.0f);
    EXPECT_EQ(log.deaths, 1);
    scene.Seconds(0.3f);
    EXPECT_EQ(scene.player.Animator()->GetAnimator()->GetCurrentStateShortNameHash(), kDeadState);
}

TEST(Character, ADeadPlayerStaysWhereItFellAndIgnoresTheStick) {
    PlayerScene scene;
    scene.stick.SetDirection({0.0f, 1.0f});
    scene.Seconds(0.5f);
    scene.player.TakeDamage(1000.0f);
    // The place is read before another frame runs and the stick stays pushed, so any drift would
    // show that the dead player still moves.
    const Vector3 fallen = scene.Position();
    scene.Seconds(1.0f);
    EXPECT_LT(Engine::Distance(scene.Position(), fallen), 1e-4f);
    EXPECT_TRUE(scene.Movement().IsStopped()) << "death forgets the wanted direction";
}

// 40 - 20 - 5 leaves 15. The second hit comes 0.5 s into the wait of 1 s and restarts it, so 0.9 s
// later nothing is back, and at 1.1 s one step of 5 gives 20. Four more steps fill it up to 40.
TEST(Character, HealthAndRegenerationComeFromTheData) {
    PlayerScene scene(R"({"maxHealth": 40, "regenerationHealth": 5, "regenerationDelay": 1})");
    scene.Frames(1);
    Health& health = *scene.player.GetHealth();
    EXPECT_FLOAT_EQ(health.MaxHealth(), 40.0f);
    scene.player.TakeDamage(20.0f);
    scene.Seconds(0.5f);
    scene.player.TakeDamage(5.0f);   // the wait starts again
    scene.Seconds(0.9f);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 15.0f);
    scene.Seconds(0.2f);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 20.0f);
    scene.Seconds(10.0f);
    EXPECT_TRUE(health.IsFull());
}

TEST(Character, InvulnerabilityKeepsItAlive) {
    PlayerScene scene;
    scene.Frames(1);
    scene.player.SetInvulnerability(true);
    scene.player.TakeDamage(500.0f);
    EXPECT_FALSE(scene.player.IsInjured());
    scene.player.SetInvulnerability(false);
    // The same hit that did nothing before now kills, so it was the flag and not the amount that
    // kept the player alive.
    scene.player.TakeDamage(500.0f);
    EXPECT_TRUE(scene.player.IsDead());
}

TEST(Character, RespawnBringsItBackToLifeAndItCanDieAgain) {
    PlayerScene scene;
    DeathLog log;
    log.Watch(scene.player);
    scene.Frames(2);
    scene.player.TakeDamage(1000.0f);
    scene.Frames(10);
    // Health, body and movement must be restored by the call itself, as the checks run before
    // another frame; the animator gets two frames to reach Idle.
    scene.player.Respawn();
    EXPECT_FALSE(scene.player.IsDead());
    EXPECT_TRUE(scene.player.GetHealth()->IsFull());
    EXPECT_FALSE(scene.player.Body()->IsKinematic());
    EXPECT_TRUE(scene.Movement().IsEnabled());
    scene.Frames(2);
    EXPECT_EQ(scene.player.Animator()->GetAnimator()->GetCurrentStateShortNameHash(), kIdleState);

    scene.stick.SetDirection({1.0f, 0.0f});
    scene.Seconds(0.5f);
    EXPECT_GT(scene.Position().x, 1.0f) << "walks again";
    scene.player.TakeDamage(1000.0f);
    // The count of 2 shows that respawn also rearms the once-only death, and that the listener
    // added before the first death is still attached.
    EXPECT_EQ(log.deaths, 2);
}

TEST(Character, ARagdollDeathLetsTheLimbsFallAndRespawnGathersThem) {
    Scene scene;
    NonPlayableCharacter& alien = MakeNpc(scene.world, {.ragdoll = true});
    scene.Frames(2);
    const std::vector<Engine::Rigidbody*> limbs = Limbs(alien);
    ASSERT_EQ(limbs.size(), 2u);
    // While the alien lives its limbs are kinematic with colliders off, so they neither fall nor
    // get in the way of the body's own capsule.
    for (Engine::Rigidbody* limb : limbs) {
        EXPECT_TRUE(limb->IsKinematic());
        EXPECT_FALSE(limb->GetSceneObject().GetComponent<Engine::Collider>()->IsEnabled());
    }
    const float standing = limbs[0]->GetTransform().GetPosition().y;

    alien.TakeDamage(1000.0f);
    scene.Seconds(1.0f);
    EXPECT_TRUE(alien.Body()->IsKinematic());
    for (Engine::Rigidbody* limb : limbs) EXPECT_FALSE(limb->IsKinematic());
    EXPECT_LT(limbs[0]->GetTransform().GetPosition().y, standing - 0.5f) << "the limbs fall";

    alien.Freeze();
    const Vector3 frozen = limbs[0]->GetTransform().GetPosition();
    scene.Seconds(0.5f);
    EXPECT_LT(Engine::Distance(limbs[0]->GetTransform().GetPosition(), frozen), 1e-4f) << "a frozen body stays put";

    alien.Respawn();
    EXPECT_FALSE(alien.Body()->IsKinematic()) << "back to its kinematic flag at the first frame";
    for (Engine::Rigidbody* limb : limbs) EXPECT_TRUE(limb->IsKinematic());
    EXPECT_FALSE(alien.IsDead());
}

TEST(Character, WithoutFarZoneOrMovementItStillInitialisesAndDies) {
    Scene scene;
    NonPlayableCharacter& alien = MakeNpc(scene.world, {.movement = false});
    DeathLog log;
    // Watch is not used here because it reads Movement(), and this alien has none.
    alien.OnDie.Subscribe([&log](IDamageable&) { ++log.deaths; });
    scene.Frames(2);
    EXPECT_EQ(alien.FarZone(), nullptr);
    alien.Move(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(alien.IsStopped());
    EXPECT_FALSE(alien.IsMoving());
    alien.TakeDamage(1000.0f);
    EXPECT_EQ(log.deaths, 1);
}

TEST(Character, TheFarZoneTakesItsRadiusFromTheData) {
    struct RadiusCase {
        const char* data;
        float radius;
    };
    // Without the field in the data the radius falls back to 4.
    for (const RadiusCase& test : {RadiusCase{"{}", 4.0f}, RadiusCase{R"({"farZoneRadius": 6.5})", 6.5f}}) {
        Scene scene;
        NonPlayableCharacter& alien = MakeNpc(scene.world, {.farZone = true, .data = test.data});
        scene.Frames(1);
        ASSERT_NE(alien.FarZone(), nullptr);
        EXPECT_FLOAT_EQ(alien.FarZone()->Radius(), test.radius) << test.data;
    }
}

TEST(Character, RespawnBeforeTheFirstFrameKeepsTheAuthoredKinematicFlag) {
    Scene scene;
    NonPlayableCharacter& alien = MakeNpc(scene.world, {.kinematic = true});
    // Respawn puts back the authored kinematic flag. Called before any frame has run, it must not
    // replace the true that MakeNpc gave the body with a default false.
    alien.Respawn();   // a pool handing out a fresh object restarts it at once
    scene.Frames(2);
    EXPECT_TRUE(alien.Body()->IsKinematic());
    alien.TakeDamage(1000.0f);
    alien.Respawn();
    EXPECT_TRUE(alien.Body()->IsKinematic());
}

TEST(Character, SwappingTheMovementStopsTheOldOneAndDrivesTheNewOne) {
    PlayerScene scene;
    auto& still = scene.player.GetSceneObject().AddComponent<Gameplay::Characters::NoMovement>();
    scene.stick.SetDirection({1.0f, 0.0f});
    scene.Seconds(0.5f);
    scene.player.SetMovementBehaviour(still);
    EXPECT_FALSE(scene.Movement().IsEnabled());
    // Read with no frame in between, so the swap itself has to stop the body. The stick is still
    // pushed afterwards and must have no effect.
    EXPECT_LT(Engine::Magnitude(scene.HorizontalVelocity()), 1e-4f) << "the physics movement stopped the body";
    const Vector3 parked = scene.Position();
    scene.Seconds(0.5f);
    EXPECT_LT(Engine::Distance(scene.Position(), parked), 0.01f);
    EXPECT_EQ(scene.player.Movement(), &still);
}

TEST(Character, DamageFlashesTheModelAndTheFlashFadesOut) {
    PlayerScene scene;
    scene.Frames(1);
    auto* torso = scene.player.Model()->Find("Torso")->GetSceneObject().GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(torso, nullptr);
    scene.player.TakeDamage(1.0f);
    // A hit of 1 flashes without killing. The flash colour must stand at 0.2 s, and 0.3 s later,
    // half a second after the hit, the emission must be fully cleared.
    scene.Seconds(0.2f);
    EXPECT_GT(torso->GetEmission().r, 0.9f) << "at the flash colour after the flash duration";
    scene.Seconds(0.3f);
    EXPECT_EQ(torso->GetEmission(), Engine::Color::Clear);
}

// expectedChange is the difference in health across the key press, not the health itself: h adds
// 10 and b takes 10.
struct KeyCase {
    bool enabled;
    bool dead;
    std::int32_t key;
    float expectedChange;
};
constexpr KeyCase kKeyCases[] = {
    {false, false, 'h', 0.0f}, {false, false, 'b', 0.0f}, {true, false, 'h', 10.0f},
    {true, false, 'b', -10.0f}, {true, true, 'h', 0.0f},   // a dead player is not revived by a key
};

TEST(Player, DeveloperHealthKeysWorkOnlyWhenEnabled) {
    for (const KeyCase& test : kKeyCases) {
        PlayerScene scene;
        Gameplay::Characters::Player::SetDeveloperKeysEnabled(test.enabled);
        scene.Frames(1);
        // Losing 50 first leaves room to heal, so a gain of 10 is not cut off at full health.
        scene.player.TakeDamage(test.dead ? 1000.0f : 50.0f);
        const float before = scene.player.GetHealth()->CurrentHealth();
        scene.world.InjectInput({.type = Engine::InputEventType::KeyDown, .key = test.key});
        scene.Frames(1);
        scene.world.InjectInput({.type = Engine::InputEventType::KeyUp, .key = test.key});
        scene.Frames(1);
        // The switch is static and outlives the scene, so it is turned off again before the next
        // case or test.
        Gameplay::Characters::Player::SetDeveloperKeysEnabled(false);
        EXPECT_FLOAT_EQ(scene.player.GetHealth()->CurrentHealth() - before, test.expectedChange)
            << test.enabled << " " << test.dead << " " << static_cast<char>(test.key);
    }
}
