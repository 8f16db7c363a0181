#pragma once
// The rating prompt. Every completed level counts one ("NumberOfSessions", kept across runs); every
// NumberOfSessionsToShow-th completion shows the pop-up, unless the player once rated the game high.
// Four or five stars open the game's store page and silence the prompt for good; fewer stars or
// the close button just close it until the next time. A build without the rating flag removes the
// manager at its first frame, and with no manager nothing is counted.
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/InterfaceRef.h"
#include "game/infrastructure/Singleton.h"
#include "game/services/rateus/IRateUsPopUp.h"
#include "game/services/rateus/RateUsData.h"

namespace Engine {
class SceneObject;
}

namespace Zorvane::Scripts::RateUsPopUp {

class RateUsManager : public Infrastructure::Singleton<RateUsManager> {
public:
    static constexpr float kScaleDuration = 0.25f;   // seconds the pop-up grows in and shrinks away

    // Before the first frame.
    void Setup(const GameData::RateUsData& data) { _rateUsData = data; }
    const GameData::RateUsData& Data() const { return _rateUsData; }

    // Called by the level flow at every level completion.
    static void IncreaseNumberOfSessions();
    // Shows the pop-up unless the prompt is silenced or one is already open.
    void Display();

    // The pop-up on screen, or null.
    IRateUsPopUp* CurrentPopUp() const { return _currentPopUp.Get(); }

    void Start() override;

private:
    void ClosePopUp();
    void RatedHigh();

    GameData::RateUsData _rateUsData;
    Infrastructure::InterfaceRef<IRateUsPopUp> _currentPopUp;
    Engine::Ref<Engine::SceneObject> _popUpObject;
    Engine::Connection _closedConnection;
    Engine::Connection _ratedHighConnection;
    Engine::Connection _ratedNotHighConnection;
};

} // namespace Zorvane::Scripts::RateUsPopUp
