/*
 * Turns one stored integer into what an area still owes, and back. Load sorts the number into paid
 * off, unusable or still owed, while Save folds every remainder of 0 or less into the completed
 * mark, so both ends of the exchange agree on what finished means.
 */
#include "game/economy/buildings/AreaSavedPayment.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/infrastructure/Constants.h"

namespace Gameplay::Objects {

AreaSavedPayment::AreaSavedPayment(std::string_view objectID) : _value(SaveKey(objectID)) {}

std::string AreaSavedPayment::SaveKey(std::string_view objectID) {
    return std::string(Infrastructure::Constants::SavePrefix::AREA) + std::string(objectID);
}

AreaSavedPayment::Reading AreaSavedPayment::Load(int buildCost) {
    Reading reading;
    if (!_value.HasSaving()) return reading;
    _value.Load();
    const int stored = _value.Value();
    if (stored == kCompletedMark || stored == 0) {
        reading.found = true;
        return reading;
    }
    if (stored < 0) {
        Engine::Log::Error(Engine::Format("[Area] {0} holds {1}, neither a remainder nor the completed mark; "
                                          "the area starts unpaid",
                                          _value.FullKey(), stored));
        return reading;
    }
    reading.found = true;
    // With 8 stored and a cost of 5 this gives 5. A negative cost counts as 0, which makes the
    // reading completed.
    reading.remainder = std::min(stored, std::max(buildCost, 0));
    return reading;
}

void AreaSavedPayment::Save(int remainder) {
    _value.SetValue(remainder > 0 ? remainder : kCompletedMark);
    _value.Save();
}

} // namespace Gameplay::Objects
