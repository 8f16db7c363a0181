/*
 * Turns an authored JSON object into tuning that characters share through pointers to const. Load
 * opens the document and Read checks its field names, then reads each value over a default-built
 * object. Defaults serves characters that were given no data.
 */
#include "game/player/characters/CharacterData.h"

#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonColorField.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Characters {

std::shared_ptr<const CharacterData> CharacterData::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

// Built on the first call and kept until the program ends, so a reference into it stays valid
// while the game runs.
const std::shared_ptr<const CharacterData>& CharacterData::Defaults() {
    static const std::shared_ptr<const CharacterData> defaults = std::make_shared<CharacterData>();
    return defaults;
}

// Each call makes its own object, which can be written only here; callers receive it as const. An
// absent object returns a fresh set of defaults, not the shared one.
std::shared_ptr<const CharacterData> CharacterData::Read(const Engine::JsonReader& reader) {
    namespace Range = Infrastructure::AuthoredRange;
    auto data = std::make_shared<CharacterData>();
    if (!reader.Exists()) return data;
    // A misspelt key is rejected instead of silently leaving a default in place. A new field has
    // to be added to this list as well as to the reads below.
    reader.RejectUnknownFields({"type", "team", "normalColor", "deadColor", "walkSpeed", "runSpeed", "angularSpeed",
                                "turnSmoothDuration", "slowDownDuration", "gravityForce", "deadDuration",
                                "deadDownDuration", "maxHealth", "regenerationHealth", "regenerationDelay",
                                "actionInterval", "farZoneRadius", "stoppingDistance"});
    Infrastructure::ReadEnum(reader, "type", data->_type);
    Infrastructure::ReadEnum(reader, "team", data->_team);
    // Maximum health starts at 0.01 because a character initialised with an empty pool would count
    // as dead at once.
    reader.Read("normalColor", data->_normalColor)
        .Read("deadColor", data->_deadColor)
        .Read("walkSpeed", data->_walkSpeed, Range::kSpeed)
        .Read("runSpeed", data->_runSpeed, Range::kSpeed)
        .Read("angularSpeed", data->_angularSpeed, Range::kAngularSpeed)
        .Read("turnSmoothDuration", data->_turnSmoothDuration, Range::kSeconds)
        // The slow-down divides by it.
        .Read("slowDownDuration", data->_slowDownDuration, Range::kPositiveSeconds)
        .Read("gravityForce", data->_gravityForce, Range::kMultiplier)
        .Read("deadDuration", data->_deadDuration, Range::kSeconds)
        .Read("deadDownDuration", data->_deadDownDuration, Range::kSeconds)
        .Read("maxHealth", data->_maxHealth, {0.01, Range::kHealth.maximum})
        .Read("regenerationHealth", data->_regenerationHealth, Range::kHealth)
        .Read("regenerationDelay", data->_regenerationDelay, Range::kSeconds)
        .Read("actionInterval", data->_actionInterval, Range::kSeconds)
        .Read("farZoneRadius", data->_farZoneRadius, Range::kDistance)
        .Read("stoppingDistance", data->_stoppingDistance, Range::kDistance);
    return data;
}

} // namespace Gameplay::Characters
