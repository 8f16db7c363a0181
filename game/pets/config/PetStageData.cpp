/*
 * Reads one evolution stage from its JSON object into a PetStageData. Field names are checked
 * first, then one chain of reads stores each value, with the numbers held to a range that suits
 * their kind. PetSettingsConfig::Read reaches this code through field.Get for each member of
 * "stages".
 */
#include "game/pets/config/PetStageData.h"

#include "game/infrastructure/AuthoredFields.h"
#include "game/pets/PetState.h"

// Writes straight into the object passed in, and an absent field leaves its member as it was. The
// caller therefore has to pass a newly constructed object to get the defaults.
void Engine::JsonField<Gameplay::Characters::PetStageData>::Read(const JsonReader& node,
                                                                 Gameplay::Characters::PetStageData& data) {
    namespace Range = Infrastructure::AuthoredRange;
    // Every field name stands both here and in the chain below, and the two must change together.
    // A name added only to the chain is refused as unknown as soon as a document uses it, while a
    // name added only here is accepted and its value never read.
    node.RejectUnknownFields({"minLevelToNextStage", "costToUpgrade", "healthMultiplier", "damageMultiplier", "icon",
                              "cardIcon", "cardIconBack", "teamIcon", "progressBarIcon", "blockedProgressBarIcon",
                              "minDistanceResistance", "givePreyDistance", "startDistanceToOwner",
                              "aggressionDistanceMultiplier", "additionalDistanceToPlayerWhenSolo",
                              "multiplierDistanceBetweenPets", "jumpHeight", "jumpDuration", "jumpPower",
                              "distanceToTargetAfterJump"});
    // -1: the last stage, which evolves no further.
    node.Read("minLevelToNextStage", data._minLevelToNextStage, {-1, Gameplay::Characters::PetState::kMaxLevel})
        .Read("costToUpgrade", data._costToUpgrade)
        .Read("icon", data._icon)
        .Read("cardIcon", data._cardIcon)
        .Read("cardIconBack", data._cardIconBack)
        .Read("teamIcon", data._teamIcon)
        .Read("progressBarIcon", data._progressBarIcon)
        .Read("blockedProgressBarIcon", data._blockedProgressBarIcon)
        .Read("healthMultiplier", data._healthMultiplier, Range::kMultiplier)
        .Read("damageMultiplier", data._damageMultiplier, Range::kMultiplier)
        .Read("minDistanceResistance", data._minDistanceResistance, Range::kDistance)
        .Read("givePreyDistance", data._givePreyDistance, Range::kDistance)
        .Read("startDistanceToOwner", data._startDistanceToOwner, Range::kDistance)
        .Read("aggressionDistanceMultiplier", data._aggressionDistanceMultiplier, Range::kMultiplier)
        .Read("additionalDistanceToPlayerWhenSolo", data._additionalDistanceToPlayerWhenSolo, Range::kDistance)
        .Read("multiplierDistanceBetweenPets", data._multiplierDistanceBetweenPets, Range::kMultiplier)
        .Read("jumpHeight", data._jumpHeight, Range::kOffset)
        .Read("jumpDuration", data._jumpDuration, Range::kSeconds)
        .Read("jumpPower", data._jumpPower, Range::kDistance)
        .Read("distanceToTargetAfterJump", data._distanceToTargetAfterJump, Range::kDistance);
}
