#pragma once
// A HUD button that opens a window (upgrades, collection) and carries an "available" sign, shown
// while something in that window can be bought or done right now.
#include "engine/core/Ref.h"
#include "game/ui/MyButton.h"

namespace Engine {
class SceneObject;
}

namespace UI::Buttons {

class InGameWindowButton : public MyButton {
public:
    // Before the creation call.
    void SetAvailableSign(Engine::SceneObject* sign) { _availableSignAnimation = sign; }

    void AvailableChanged(bool available);
    bool IsAvailableShown() const;

private:
    Engine::Ref<Engine::SceneObject> _availableSignAnimation;
};

} // namespace UI::Buttons
