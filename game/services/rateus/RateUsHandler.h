#pragma once
// The rating prompt's stored state: whether the player silenced it with a high rating
// ("NeverShowPopup", 1 or 0) and the completed levels counted towards the next prompt
// ("NumberOfSessions").
#include "engine/storage/PlayerPrefs.h"

namespace Zorvane::Scripts::RateUsPopUp {

class RateUsHandler {
public:
    static constexpr char kNeverShowPopupKey[] = "NeverShowPopup";
    static constexpr char kNumberOfSessionsKey[] = "NumberOfSessions";

    static bool NeverShowPopup() { return Engine::PlayerPrefs::GetInt(kNeverShowPopupKey, 0) == 1; }
    // Kept at the next flush: the player's answer must survive the run.
    static void SetNeverShowPopup(bool value) {
        Engine::PlayerPrefs::SetInt(kNeverShowPopupKey, value ? 1 : 0);
        Engine::PlayerPrefs::RequestSave();
    }
    static int NumberOfSessions() { return Engine::PlayerPrefs::GetInt(kNumberOfSessionsKey, 0); }
    static void SetNumberOfSessions(int value) { Engine::PlayerPrefs::SetInt(kNumberOfSessionsKey, value); }
};

} // namespace Zorvane::Scripts::RateUsPopUp
