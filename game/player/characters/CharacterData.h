#pragma once
// The authored tuning of one kind of character (the player, an alien): speeds, turning, health
// and regeneration, zone radius, colours. Read-only once loaded and shared by every character of
// the kind; the defaults are those of a freshly created asset.
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class JsonReader;
}

namespace Gameplay::Characters {

class CharacterData {
public:
    // Strict: a missing file, a malformed document, a wrong or unknown field, or a value out of
    // range throws AuthoringError naming the file and the field.
    static std::shared_ptr<const CharacterData> Load(std::string_view relativePath);
    // The object `reader` stands on; an absent object gives the defaults.
    static std::shared_ptr<const CharacterData> Read(const Engine::JsonReader& reader);
    // The values of a freshly created asset, shared.
    static const std::shared_ptr<const CharacterData>& Defaults();

    Infrastructure::Enums::CharacterType Type() const { return _type; }
    Infrastructure::Enums::TeamType Team() const { return _team; }
    bool IsPlayer() const { return _type == Infrastructure::Enums::CharacterType::Player; }
    Engine::Color NormalColor() const { return _normalColor; }
    Engine::Color DeadColor() const { return _deadColor; }
    float WalkSpeed() const { return _walkSpeed; }                    // units per second
    float RunSpeed() const { return _runSpeed; }                      // units per second; the physics movement's top speed
    float AngularSpeed() const { return _angularSpeed; }              // degrees per second, for agents
    float TurnSmoothDuration() const { return _turnSmoothDuration; }  // seconds
    float SlowDownDuration() const { return _slowDownDuration; }      // seconds from top speed to a stop
    float GravityForce() const { return _gravityForce; }              // downward velocity change per physics step
    float DeadDuration() const { return _deadDuration; }              // seconds
    float DeadDownDuration() const { return _deadDownDuration; }      // seconds
    float MaxHealth() const { return _maxHealth; }
    float RegenerationHealth() const { return _regenerationHealth; }  // per regeneration tick; 0 for none
    float RegenerationDelay() const { return _regenerationDelay; }    // seconds before and between ticks
    float ActionInterval() const { return _actionInterval; }          // seconds after each single transfer
    float FarZoneRadius() const { return _farZoneRadius; }
    float StoppingDistance() const { return _stoppingDistance; }

private:
    Infrastructure::Enums::CharacterType _type = Infrastructure::Enums::CharacterType::None;
    Infrastructure::Enums::TeamType _team = Infrastructure::Enums::TeamType::None;
    Engine::Color _normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _deadColor{0.5f, 0.5f, 0.5f, 1.0f};
    float _walkSpeed = 2.0f;
    float _runSpeed = 6.0f;
    float _angularSpeed = 1500.0f;
    float _turnSmoothDuration = 0.1f;
    float _slowDownDuration = 0.2f;
    float _gravityForce = 1.0f;
    float _deadDuration = 2.0f;
    float _deadDownDuration = 1.0f;
    float _maxHealth = 100.0f;
    float _regenerationHealth = 0.0f;
    float _regenerationDelay = 0.0f;
    float _actionInterval = 0.2f;
    float _farZoneRadius = 4.0f;
    float _stoppingDistance = 0.0f;
};

} // namespace Gameplay::Characters
