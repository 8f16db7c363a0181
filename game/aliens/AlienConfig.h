#pragma once
// The authored tuning shared by every alien of one kind: its character data (speeds, health and
// regeneration, far-zone radius) and what only aliens have: the idle pause, the aggressor's strike,
// and what a caught alien is worth (backpack room, payout, the look of its carried body, the owner's
// experience). Read-only once loaded; the defaults are those of a freshly created asset.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "game/economy/ResourceCost.h"
#include "game/economy/ResourceData.h"
#include "game/player/characters/CharacterData.h"

namespace Engine {
class JsonReader;
}

namespace Gameplay::Characters {

class AlienConfig {
public:
    // Strict: `config` is the alien's own object ("stayTime", "damage", "hitCooldown", "weight", "cost",
    // "alienResourceData", "experienceToPlayer"); an unknown field, a negative number or a stay time whose
    // maximum is below its minimum throws AuthoringError naming the file and the field. The carried body's
    // look is authored as a resource kind ("Alien") and read from that kind's document. Null character data
    // means the defaults.
    static std::shared_ptr<const AlienConfig> Read(const Engine::JsonReader& config,
                                                   std::shared_ptr<const CharacterData> character);
    static const std::shared_ptr<const AlienConfig>& Defaults();

    const CharacterData& Character() const { return *_character; }
    const std::shared_ptr<const CharacterData>& CharacterPointer() const { return _character; }

    Engine::Vector2 StayTime() const { return _stayTime; }    // seconds (min, max) of an idle pause
    float Damage() const { return _damage; }                   // one aggressor strike on a pet
    float HitCooldown() const { return _hitCooldown; }         // seconds between strikes
    int Weight() const { return _weight; }                     // backpack room, 0 or more
    std::span<const Resources::ResourceCost> Cost() const { return _cost; }
    // The look of the carried body; absent until authored.
    const std::optional<Resources::ResourceData>& AlienResourceData() const { return _alienResourceData; }
    float ExperienceToPlayer() const { return _experienceToPlayer; }

private:
    std::shared_ptr<const CharacterData> _character = CharacterData::Defaults();
    Engine::Vector2 _stayTime{0.0f, 0.0f};
    float _damage = 10.0f;
    float _hitCooldown = 2.0f;
    int _weight = 1;
    std::vector<Resources::ResourceCost> _cost;
    std::optional<Resources::ResourceData> _alienResourceData;
    float _experienceToPlayer = 10.0f;
};

} // namespace Gameplay::Characters
