#pragma once
// The question RESTART asks before the level is rebuilt: a card with YES and NO over play. YES raises
// OnConfirmed and closes the card; NO, or the play window going away, closes it with nothing done.
// The game window shows it; the scene interface listens to the window, not to the card.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace UI::Buttons {
class MyButton;
}

namespace UI::Windows {

class RestartConfirmation : public Engine::Component {
public:
    struct Parts {
        Engine::UI::CanvasGroup* group = nullptr;   // the card, shown while asking
        Buttons::MyButton* yesButton = nullptr;
        Buttons::MyButton* noButton = nullptr;
    };

    Engine::Event<> OnConfirmed;

    // Before the creation call.
    void Setup(const Parts& parts);

    Buttons::MyButton* YesButton() const { return _yesButton.Get(); }
    Buttons::MyButton* NoButton() const { return _noButton.Get(); }
    bool IsAsking() const { return _asking; }

    void Ask();
    void Close();
    // Once per question: a second YES before the card is gone does nothing.
    void Confirm();

    void Awake() override;

private:
    void Show(bool shown);

    Engine::Ref<Engine::UI::CanvasGroup> _group;
    Engine::Ref<Buttons::MyButton> _yesButton;
    Engine::Ref<Buttons::MyButton> _noButton;
    bool _asking = false;
};

} // namespace UI::Windows
