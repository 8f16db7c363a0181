#pragma once
// Completes when the character has put its target count of caught aliens in the backpack since the start
// (the pet owner's AlienGrabbed). Without a character yet it keeps looking each frame.
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Characters {
class PetOwner;
}

namespace Gameplay::Tutorials {

class TutorialPlayerProvider;

class AlienCounterTarget : public TargetBase {
public:
    static constexpr int kDefaultTargetCount = 3;

    void Setup(TutorialPlayerProvider* playerProvider, int targetCount = kDefaultTargetCount);
    int TargetCount() const { return _targetCount; }
    int Counter() const { return _counter; }

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "AlienCounter"; }

private:
    void SetListening(bool on);
    void Grabbed();

    Engine::Ref<TutorialPlayerProvider> _playerProvider;
    Engine::Ref<Characters::PetOwner> _owner;   // the owner the listener is on
    Engine::Connection _grabbed;
    int _targetCount = kDefaultTargetCount;
    int _counter = 0;
    bool _waiting = false;
};

} // namespace Gameplay::Tutorials
