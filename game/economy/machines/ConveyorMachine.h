#pragma once
// A machine with a belt on each side: inputs jump onto the entry belt and slide along it into the machine,
// products appear at the exit belt's start, slide to its end and move from there into the result heap.
#include "game/economy/machines/Machine.h"

namespace Gameplay::Objects {

class ConveyorMachine : public Machine {
public:
    struct BeltParts {
        Engine::Transform* enterEndPos = nullptr;   // the entry belt's end, inside the machine
        Engine::Transform* exitEndPos = nullptr;    // the exit belt's end, before the result heap
    };
    struct BeltSettings {
        float resourceEnterDuration = 1.0f;   // seconds along the entry belt
        float resourceExitDuration = 1.0f;    // seconds along the exit belt
    };
    void SetBeltParts(const BeltParts& parts);
    void SetBeltSettings(const BeltSettings& settings) { _belt = settings; }
    const BeltSettings& GetBeltSettings() const { return _belt; }

protected:
    void InputProcess(Resource& resource, bool last) override;
    void OutputProcess(Resource& product) override;

private:
    void SlideIn(Resource& resource, bool last);

    Engine::Ref<Engine::SceneObject> _enterEndPos;
    Engine::Ref<Engine::SceneObject> _exitEndPos;
    BeltSettings _belt;
};

} // namespace Gameplay::Objects
