#pragma once
// Completes when its building is built (at once when it already is): the step that asks the player to
// pay a build area.
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Objects {
class UpgradeableObject;
}

namespace Gameplay::Tutorials {

class BuildTarget : public TargetBase {
public:
    void SetBuilding(Objects::UpgradeableObject* building) { _building = building; }
    Objects::UpgradeableObject* Building() const { return _building.Get(); }

    void OnStart() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "Build"; }

private:
    void SetListening(bool on);
    void Built();

    Engine::Ref<Objects::UpgradeableObject> _building;
    Engine::Connection _built;
};

} // namespace Gameplay::Tutorials
