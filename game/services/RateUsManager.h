#pragma once
// The rating prompt's counter: every completed level adds one, and every few completions the
// prompt is due, unless the player once rated the game high ("NeverShowPopup"). With no manager
// in the scene nothing is counted. The counter is stored under "NumberOfSessions" (not flushed).
// Still to come: the pop-up itself (stars, a high rating opening the store page and silencing the
// prompt), the build flag that removes the manager, and the authored rating settings.
#include "game/infrastructure/Singleton.h"

namespace Zorvane::Scripts::RateUsPopUp {

class RateUsManager : public Infrastructure::Singleton<RateUsManager> {
public:
    static constexpr char kNumberOfSessionsKey[] = "NumberOfSessions";
    static constexpr char kNeverShowPopupKey[] = "NeverShowPopup";
    static constexpr int kDefaultNumberOfSessionsToShow = 3;

    // Called at every level completion; returns at once after one log line.
    static void IncreaseNumberOfSessions();

    static int NumberOfSessions();
    static bool NeverShowPopup();

    // Before the first completion; completions between two prompts.
    void SetNumberOfSessionsToShow(int count) { _numberOfSessionsToShow = count; }
    int NumberOfSessionsToShow() const { return _numberOfSessionsToShow; }
    // How often the prompt was due and not silenced since the manager was created.
    int DisplayCount() const { return _displayCount; }

    // Shows the prompt unless it is silenced.
    void Display();

private:
    int _numberOfSessionsToShow = kDefaultNumberOfSessionsToShow;
    int _displayCount = 0;
};

} // namespace Zorvane::Scripts::RateUsPopUp
