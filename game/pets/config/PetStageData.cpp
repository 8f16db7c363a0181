/*
 * Fills one stage's tuning from its JSON object; PetSettingsConfig::Read triggers this for each
 * entry under "stages". Names are checked first, then the fields are read over the defaults
 * already in the object, so an entry needs to state just what differs. A new field needs both its
 * name in the list and a read below, or documents that use it are refused or their value is
 * ignored.
 */
#include "game/pets/config/PetStageData.h"

#include "game/pets/config/PetConfigReading.h"

void Engine::JsonField<Gameplay::Characters::PetStageData>::Read(const JsonReader& node,
                                                                 Gameplay::Characters::PetStageData& data) {
    using namespace Gameplay::Characters::PetConfigReading;
    RejectUnknown(node, {"minLevelToNextStage", "costToUpgrade", "healthMultiplier", "damageMultiplier", "icon",
                         "cardIcon", "cardIconBack", "teamIcon", "progressBarIcon", "blockedProgressBarIcon",
                         "minDistanceResistance", "givePreyDistance", "startDistanceToOwner",
                         "aggressionDistanceMultiplier", "additionalDistanceToPlayerWhenSolo",
                         "multiplierDistanceBetweenPets", "jumpHeight", "jumpDuration", "jumpPower",
                         "distanceToTargetAfterJump"});
    // The floor is -1 rather than 0 because -1 is the marker for no next stage. It is also the
    // default, so an entry without this field has no next stage.
    ReadAtLeast(node, "minLevelToNextStage", data._minLevelToNextStage, -1);
    // No floor is applied in this chain, so jumpHeight and jumpPower may be negative.
    node.Read("costToUpgrade", data._costToUpgrade)
        .Read("icon", data._icon)
        .Read("cardIcon", data._cardIcon)
        .Read("cardIconBack", data._cardIconBack)
        .Read("teamIcon", data._teamIcon)
        .Read("progressBarIcon", data._progressBarIcon)
        .Read("blockedProgressBarIcon", data._blockedProgressBarIcon)
        .Read("jumpHeight", data._jumpHeight)
        .Read("jumpPower", data._jumpPower);
    // The multipliers scale the level curve: 1 leaves it unchanged, and 1.5 turns a health of 150
    // into 225.
    ReadAtLeast(node, "healthMultiplier", data._healthMultiplier, 0.0f);
    ReadAtLeast(node, "damageMultiplier", data._damageMultiplier, 0.0f);
    ReadAtLeast(node, "minDistanceResistance", data._minDistanceResistance, 0.0f);
    ReadAtLeast(node, "givePreyDistance", data._givePreyDistance, 0.0f);
    ReadAtLeast(node, "startDistanceToOwner", data._startDistanceToOwner, 0.0f);
    ReadAtLeast(node, "aggressionDistanceMultiplier", data._aggressionDistanceMultiplier, 0.0f);
    ReadAtLeast(node, "additionalDistanceToPlayerWhenSolo", data._additionalDistanceToPlayerWhenSolo, 0.0f);
    ReadAtLeast(node, "multiplierDistanceBetweenPets", data._multiplierDistanceBetweenPets, 0.0f);
    // A duration of 0 is accepted, so code that divides by it must handle that case.
    ReadAtLeast(node, "jumpDuration", data._jumpDuration, 0.0f);
    ReadAtLeast(node, "distanceToTargetAfterJump", data._distanceToTargetAfterJump, 0.0f);
}
