/*
 * Turns an authored JSON object into a shared, read-only AlienConfig. It starts from the member
 * defaults, so an absent field keeps its value, and rejects unknown names before reading the known
 * ones. The helpers report a bad value through its own field's reader, so the error points at that
 * field.
 */
#include "game/aliens/AlienConfig.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"

namespace Gameplay::Characters {

namespace {

using Engine::JsonReader;

// Must hold each name Read asks for: a field read below but missing here would be refused as
// unknown.
constexpr std::array<std::string_view, 7> kFields = {"stayTime", "weight", "damage", "hitCooldown", "cost",
                                                     "alienResourceData", "experienceToPlayer"};

template <typename Number>
void ReadNotNegative(const JsonReader& node, std::string_view name, Number& value) {
    const JsonReader field = node.Field(name);
    field.Get(value);
    // Only an authored value is checked, and not after a failed read, when `value` may be a
    // leftover. 0 passes, -1 fails.
    if (field.Exists() && node.Ok() && value < Number{0}) {
        field.Fail(Engine::Format("expected a number of at least 0, found {0}", value));
    }
}

void ReadStayTime(const JsonReader& node, Engine::Vector2& stayTime) {
    const JsonReader field = node.Field("stayTime");
    field.Get(stayTime);
    if (!field.Exists() || !node.Ok()) return;
    // With the minimum at least 0 and the maximum not below it, both are non-negative. (2, 2)
    // passes; (2, 1) fails on its maximum.
    if (stayTime.x < 0.0f) {
        field.Fail(Engine::Format("expected a minimum of at least 0 seconds, found {0}", stayTime.x));
    } else if (stayTime.y < stayTime.x) {
        field.Fail(Engine::Format("expected a maximum of at least the minimum {0}, found {1}", stayTime.x, stayTime.y));
    }
}

} // namespace

const std::shared_ptr<const AlienConfig>& AlienConfig::Defaults() {
    // Built on the first call and shared from then on, so the returned reference stays valid.
    static const std::shared_ptr<const AlienConfig> defaults = std::make_shared<AlienConfig>();
    return defaults;
}

std::shared_ptr<const AlienConfig> AlienConfig::Read(const JsonReader& config, std::shared_ptr<const CharacterData> character) {
    auto read = std::make_shared<AlienConfig>();
    // Null leaves the default character data in place, so Character() has something to
    // dereference.
    if (character) read->_character = std::move(character);
    if (!config.Exists()) return read;
    // A misspelt field would silently keep its default.
    for (const auto& [name, field] : config.Members()) {
        if (std::ranges::find(kFields, name) == kFields.end()) field.Fail("unknown field");
    }
    ReadStayTime(config, read->_stayTime);
    ReadNotNegative(config, "damage", read->_damage);
    ReadNotNegative(config, "hitCooldown", read->_hitCooldown);
    // The backpack adds weights without checking them: a negative one would make room.
    ReadNotNegative(config, "weight", read->_weight);
    config.Read("cost", read->_cost);
    ReadNotNegative(config, "experienceToPlayer", read->_experienceToPlayer);
    const JsonReader look = config.Field("alienResourceData");
    if (look.Exists() && config.Ok()) {
        Infrastructure::Enums::ResourceType kind = Infrastructure::Enums::ResourceType::Alien;
        Resources::ReadResourceType(look, kind);
        // Checked again because a kind that could not be read leaves `kind` at Alien, whose
        // document would then be loaded by mistake.
        if (config.Ok()) read->_alienResourceData = Resources::ResourceData::Load(kind);
    }
    return read;
}

} // namespace Gameplay::Characters
