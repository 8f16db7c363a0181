/*
 * Keeps a checked handle to the button and a single click connection that lasts from the start to
 * the first click or destruction.
 */
#pragma once
// Completes when its interface button is clicked after its start.
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Engine::UI {
class Button;
}

namespace Gameplay::Tutorials {

class ButtonTarget : public TargetBase {
public:
    // Call before the start: the connection is made in OnStart, so a button set later is not heard
    // until the next one.
    void SetButton(Engine::UI::Button* button);
    Engine::UI::Button* Button() const { return _button.Get(); }

    void OnStart() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "Button"; }

private:
    void SetListening(bool on);

    Engine::Ref<Engine::UI::Button> _button;
    Engine::Connection _clicked;
};

} // namespace Gameplay::Tutorials
