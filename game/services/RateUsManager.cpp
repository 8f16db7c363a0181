/*
 * Counts completed levels in the player preferences and raises the display count each time the
 * threshold is reached, unless the prompt is silenced.
 */
#include "game/services/RateUsManager.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorvane::Scripts::RateUsPopUp {

int RateUsManager::NumberOfSessions() { return Engine::PlayerPrefs::GetInt(kNumberOfSessionsKey, 0); }

bool RateUsManager::NeverShowPopup() { return Engine::PlayerPrefs::GetInt(kNeverShowPopupKey, 0) == 1; }

void RateUsManager::IncreaseNumberOfSessions() {
    RateUsManager* manager = Instance();
    if (!manager) {
        Engine::Log::Info("[RateUs] IncreaseNumberOfSessions: no rating manager in the scene");
        return;
    }
    int sessions = NumberOfSessions() + 1;
    // With the default of 3 and an empty counter, successive calls store 1, 2 and then 0 with the
    // prompt due.
    const bool due = sessions >= manager->_numberOfSessionsToShow;
    if (due) sessions = 0;
    Engine::PlayerPrefs::SetInt(kNumberOfSessionsKey, sessions);
    Engine::Log::Info(Engine::Format("[RateUs] IncreaseNumberOfSessions: {0}{1}", sessions, due ? " (prompt due)" : ""));
    if (due) manager->Display();
}

void RateUsManager::Display() {
    // Silencing leaves the session counter running; only the display count stops.
    if (NeverShowPopup()) return;
    _displayCount += 1;
}

} // namespace Zorvane::Scripts::RateUsPopUp
