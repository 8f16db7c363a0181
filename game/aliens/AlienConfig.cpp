/*
 * Turns an alien's authored JSON object into the read-only tuning its kind shares. Read starts
 * from the member defaults, lets the document replace them with range-checked numbers, and leaves
 * the carried body's look until last because that loads a further document.
 */
#include "game/aliens/AlienConfig.h"

#include "engine/base/Format.h"
#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Characters {

namespace {

using Engine::JsonReader;

void ReadStayTime(const JsonReader& node, Engine::Vector2& stayTime) {
    const JsonReader field = node.Field("stayTime");
    field.Get(stayTime, Infrastructure::AuthoredRange::kSeconds);
    // Equal bounds pass and give a fixed pause, while a minimum of 3 with a maximum of 1 fails. An
    // absent field keeps the default pair.
    if (field.Exists() && stayTime.y < stayTime.x) {
        field.Fail(Engine::Format("expected a maximum of at least the minimum {0}, found {1}", stayTime.x, stayTime.y));
    }
}

} // namespace

const std::shared_ptr<const AlienConfig>& AlienConfig::Defaults() {
    static const std::shared_ptr<const AlienConfig> defaults = std::make_shared<AlienConfig>();
    return defaults;
}

std::shared_ptr<const AlienConfig> AlienConfig::Read(const JsonReader& config, std::shared_ptr<const CharacterData> character) {
    auto read = std::make_shared<AlienConfig>();
    // A null must not replace the member's default, since Character() dereferences the pointer
    // unchecked.
    if (character) read->_character = std::move(character);
    if (!config.Exists()) return read;
    namespace Range = Infrastructure::AuthoredRange;
    config.RejectUnknownFields({"stayTime", "weight", "damage", "hitCooldown", "cost", "alienResourceData",
                                "experienceToPlayer"});
    ReadStayTime(config, read->_stayTime);
    // The backpack adds weights without checking them: a negative one would make room.
    config.Read("damage", read->_damage, Range::kHealth)
        .Read("hitCooldown", read->_hitCooldown, Range::kSeconds)
        .Read("weight", read->_weight, {0, 1000})
        .Read("cost", read->_cost)
        .Read("experienceToPlayer", read->_experienceToPlayer, Range::kAmount);
    const JsonReader look = config.Field("alienResourceData");
    // Ok is asked before and again after the kind is read, so the resource document loads only
    // when neither the fields above nor the kind failed.
    if (look.Exists() && config.Ok()) {
        Infrastructure::Enums::ResourceType kind = Infrastructure::Enums::ResourceType::Alien;
        Resources::ReadResourceType(look, kind);
        if (config.Ok()) read->_alienResourceData = Resources::ResourceData::Load(kind);
    }
    return read;
}

} // namespace Gameplay::Characters
