#pragma once
// The evolution result: the evolved pet's new picture, name, stars, damage and health. Its closing
// lets the collection replace the pet in the world (the window manager waits for it).
#include <vector>

#include "engine/core/Ref.h"
#include "game/pets/collection/PetRecord.h"
#include "game/ui/windows/InGameWindow.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace UI::Windows {

// The parts the evolution result and the freed-pet window share.
struct PetPresentation {
    Engine::UI::Image* petIcon = nullptr;
    Engine::UI::Text* nameLabel = nullptr;
    Engine::UI::Text* damageLabel = nullptr;
    Engine::UI::Text* healthLabel = nullptr;
    std::vector<Engine::SceneObject*> stars;
};

class EvolutionCompleteWindow : public InGameWindow {
public:
    static constexpr std::string_view kTemplateName = "EvolutionCompleteWindow";

    // Before the creation call.
    void Setup(const PetPresentation& parts);

    // The record's stage is already the new one.
    void Init(const Gameplay::Characters::PetRecord& record);

    Engine::UI::Text* NameLabel() const { return _nameLabel.Get(); }
    Engine::UI::Text* DamageLabel() const { return _damageLabel.Get(); }
    Engine::UI::Text* HealthLabel() const { return _healthLabel.Get(); }
    Engine::UI::Image* PetIcon() const { return _petIcon.Get(); }

private:
    Engine::Ref<Engine::UI::Image> _petIcon;
    Engine::Ref<Engine::UI::Text> _nameLabel;
    Engine::Ref<Engine::UI::Text> _damageLabel;
    Engine::Ref<Engine::UI::Text> _healthLabel;
    std::vector<Engine::Ref<Engine::SceneObject>> _stars;
};

} // namespace UI::Windows
