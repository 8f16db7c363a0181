#pragma once
// One pet card of the collection window: the stage's card picture on its card back, the stars, the
// level ("Lvl.3"), damage and health. Tapping it raises OnClick; team cards also have a remove
// button that sends the pet back to the collection (OnRemove).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/pets/collection/PetRecord.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Gameplay::Characters {
class PetSettingsConfig;
}

namespace UI::Buttons {
class MyButton;
}

namespace UI::Windows {

class PetCollectionItem : public Engine::Component {
public:
    static constexpr char kLevelText[] = "Lvl.{0}";

    Engine::Event<PetCollectionItem&> OnClick;
    Engine::Event<PetCollectionItem&> OnRemove;

    struct Parts {
        Engine::UI::Image* petIcon = nullptr;
        Engine::UI::Image* background = nullptr;
        Engine::UI::Text* damageLabel = nullptr;
        Engine::UI::Text* healthLabel = nullptr;
        Engine::UI::Text* levelLabel = nullptr;
        Buttons::MyButton* mainButton = nullptr;
        std::vector<Engine::SceneObject*> stars;
        Buttons::MyButton* removeButton = nullptr;
        bool canRemove = false;   // cards of the team area
        float scaleFactor = 1.15f;
        float scaleTime = 0.3f;   // seconds of the whole pop
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    void Init(const Gameplay::Characters::PetRecord& record);
    void UpdateView();
    // A short pop: up to the scale factor and back.
    void Scale();
    void SetCanRemove(bool value);

    const Gameplay::Characters::PetRecord& InitData() const { return _initData; }
    const Gameplay::Characters::PetSettingsConfig* Config() const { return _config; }
    Buttons::MyButton* MainButton() const { return _mainButton.Get(); }
    Buttons::MyButton* RemoveButton() const { return _removeButton.Get(); }
    Engine::UI::Text* LevelLabel() const { return _levelLabel.Get(); }
    Engine::UI::Image* PetIcon() const { return _petIcon.Get(); }
    bool IsRemoveShown() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void MainClicked() { OnClick.Raise(*this); }
    void RemoveClicked() { OnRemove.Raise(*this); }

    Engine::Ref<Engine::UI::Image> _petIcon;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Text> _damageLabel;
    Engine::Ref<Engine::UI::Text> _healthLabel;
    Engine::Ref<Engine::UI::Text> _levelLabel;
    Engine::Ref<Buttons::MyButton> _mainButton;
    std::vector<Engine::Ref<Engine::SceneObject>> _stars;
    Engine::Ref<Buttons::MyButton> _removeButton;
    bool _canRemove = false;
    float _scaleFactor = 1.15f;
    float _scaleTime = 0.3f;

    Gameplay::Characters::PetRecord _initData;
    const Gameplay::Characters::PetSettingsConfig* _config = nullptr;
    Engine::Sequence _scaleSequence;
};

} // namespace UI::Windows
