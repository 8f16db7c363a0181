#pragma once
// One place of the team area after the team's cards: an empty cell a collection pet can move into, the
// next cell for sale with its price, or a locked cell. Each look is its own button and reports the state
// it stands for.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/pets/collection/CostVariant.h"
#include "game/pets/collection/PetCollectionCellState.h"

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace UI::Buttons {
class MyButton;
}

namespace UI::Windows {

class PetCollectionCell : public Engine::Component {
public:
    using CellState = Gameplay::Characters::PetCollectionCellState;

    Engine::Event<PetCollectionCell&, CellState> OnClick;

    struct Parts {
        Engine::UI::Image* resourceImage = nullptr;
        Engine::UI::Text* costLabel = nullptr;
        Buttons::MyButton* unlockedButton = nullptr;
        Buttons::MyButton* availableToBuyButton = nullptr;
        Buttons::MyButton* blockedButton = nullptr;
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    // Without a price a cell for sale shows as locked.
    void Init(CellState state, std::optional<Gameplay::Characters::CostVariant> variant);
    void Shake();

    CellState State() const { return _state; }
    Engine::UI::Text* CostLabel() const { return _costLabel.Get(); }
    // The button of the look shown now.
    Buttons::MyButton* ShownButton() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void UnlockedClicked() { OnClick.Raise(*this, CellState::Unlocked); }
    void AvailableClicked() { OnClick.Raise(*this, CellState::AvailableToBuy); }
    void BlockedClicked() { OnClick.Raise(*this, CellState::Blocked); }

    Engine::Ref<Engine::UI::Image> _resourceImage;
    Engine::Ref<Engine::UI::Text> _costLabel;
    Engine::Ref<Buttons::MyButton> _unlockedButton;
    Engine::Ref<Buttons::MyButton> _availableToBuyButton;
    Engine::Ref<Buttons::MyButton> _blockedButton;
    CellState _state = CellState::Blocked;
    Engine::Sequence _shake;
};

// A locked place of the collection area; tapping it only shakes it.
class PetCollectionPlug : public Engine::Component {
public:
    // Before the creation call.
    void SetButton(Buttons::MyButton* button) { _button = button; }
    Buttons::MyButton* Button() const { return _button.Get(); }
    void Shake();

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Buttons::MyButton> _button;
    Engine::Sequence _shake;
};

} // namespace UI::Windows
