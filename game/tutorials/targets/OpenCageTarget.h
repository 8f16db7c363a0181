#pragma once
// Completes when its cage's opening has run to its end (the pet joined, the camera back); at once when
// the cage is already open or gone (opened in an earlier run). At the start it may show the cage with a
// camera target first, unless the player already stands in it.
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Characters {
class PetCage;
}

namespace Gameplay::Tutorials {

class CameraTarget;

class OpenCageTarget : public TargetBase {
public:
    void Setup(Characters::PetCage* cage, CameraTarget* cameraTarget = nullptr, bool showWithCamera = true);
    Characters::PetCage* Cage() const { return _petCage.Get(); }

    void OnStart() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "OpenCage"; }

private:
    void SetListening(bool on);
    void OpenComplete(Characters::PetCage& cage);

    Engine::Ref<Characters::PetCage> _petCage;
    Engine::Connection _openComplete;
    Engine::Ref<CameraTarget> _cameraTarget;
    bool _showWithCamera = true;
};

} // namespace Gameplay::Tutorials
