/*
 * Gives the player tests a base scene that owns the world and feeds a scripted stick into the
 * touch input, and a derived scene that adds a player to that same world. Because the base is
 * complete before the derived members are initialised, the ground and the input are in place when
 * the player is built. Tests then set the stick or call the components, step frames, and read
 * position, velocity or yaw back.
 */
#pragma once
// Small scenes for the player tests: a world stepped at 1/60 s frames on a ground box whose top
// is at y = 0, a touch input with a scripted stick, and the player built from its template.
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/JsonReader.h"
#include "game/player/characters/CharacterData.h"
#include "game/player/characters/Player.h"
#include "game/player/input/TouchInput.h"
#include "game/player/movement/PhysicsMovement.h"
#include "game/player/movement/PlayerMover.h"
#include "game/shell/templates/PlayerTemplate.h"

namespace PlayerTesting {

inline constexpr float kFrame = 1.0f / 60.0f;

// A strict reader over JSON text, as an authored file would give.
inline Engine::JsonReader ReaderOf(std::string_view text, std::string source = "test.json") {
    return Engine::JsonReader(Engine::Json::parse(text), std::move(source), Engine::JsonReader::Mode::Strict);
}

inline std::shared_ptr<const Gameplay::Characters::CharacterData> DataOf(std::string_view text) {
    return Gameplay::Characters::CharacterData::Read(ReaderOf(text));
}

inline Engine::SceneObject& MakeBox(Engine::World& world, std::string name, Engine::Vector3 center, Engine::Vector3 size) {
    Engine::SceneObject& box = world.CreateObject(std::move(name));
    // The position is the box's centre, so a ground 1 unit thick needs y = -0.5 to have its top at
    // 0.
    box.GetTransform().SetPosition(center);
    box.AddComponent<Engine::BoxCollider>().SetSize(size);
    return box;
}

struct Scene {
    // Must stay ahead of touch: members are initialised in declaration order, and touch refers to
    // a component created in this world.
    Engine::World world;
    Infrastructure::FixedAxisSource stick;
    Infrastructure::TouchInput& touch;

    explicit Scene(int seed = 7)
        : touch(world.CreateObject("TouchInput").AddComponent<Infrastructure::TouchInput>()) {
        // A fixed seed makes the random sequence repeat from run to run; a test that needs another
        // one passes its own.
        Engine::Random::InitState(seed);
        // The flag is static and outlives the scene. It is turned on here and again in the
        // destructor, so a test that turns it off does not affect the next.
        Infrastructure::TouchInput::SetActive(true);
        touch.SetAxisSource(&stick);
        MakeBox(world, "Ground", Engine::Vector3(0.0f, -0.5f, 0.0f), Engine::Vector3(60.0f, 1.0f, 60.0f));
    }
    ~Scene() { Infrastructure::TouchInput::SetActive(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Rounds to the nearest frame, so 0.5 s is 30 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

// The player from its template, with the character data given as JSON (defaults when empty).
struct PlayerScene : Scene {
    Gameplay::Characters::Player& player;

    explicit PlayerScene(std::string_view characterJson = "{}", Engine::Vector3 position = Engine::Vector3(0.0f))
        : player(Build(world, characterJson, position)) {}

    Gameplay::Characters::PhysicsMovement& Movement() const {
        // Dereferenced without a check: the template has to put this component on the player's own
        // object, not on a child. The same holds for Mover.
        return *player.GetSceneObject().GetComponent<Gameplay::Characters::PhysicsMovement>();
    }
    Gameplay::Characters::PlayerMover& Mover() const {
        return *player.GetSceneObject().GetComponent<Gameplay::Characters::PlayerMover>();
    }
    Engine::Vector3 Position() const { return player.GetTransform().GetPosition(); }
    // Leaves out the vertical part, so falling does not count as walking speed: (3, -2, 4) gives a
    // length of 5.
    Engine::Vector3 HorizontalVelocity() const {
        const Engine::Vector3 velocity = player.Body()->GetVelocity();
        return Engine::Vector3(velocity.x, 0.0f, velocity.z);
    }
    float Yaw() const { return player.GetTransform().GetEulerAngles().y; }

private:
    static Gameplay::Characters::Player& Build(Engine::World& world, std::string_view characterJson,
                                               Engine::Vector3 position) {
        Gameplay::Characters::PlayerTemplate::Settings settings;
        settings.character = DataOf(characterJson);
        Engine::SceneObject& root = Gameplay::Characters::PlayerTemplate::Build(world, settings);
        // Placed after the build but before any frame has run, so the first step already starts
        // from here.
        root.GetTransform().SetPosition(position);
        return *root.GetComponent<Gameplay::Characters::Player>();
    }
};

} // namespace PlayerTesting
