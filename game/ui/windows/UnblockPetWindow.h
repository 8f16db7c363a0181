#pragma once
// The freed-pet window, shown while a cage opens: the new pet's name, stars, damage and health, and a
// button that says where it goes ("add to team" while the team has a place, else "add to
// collection"). The window adds nothing itself: the cage adds the pet once the window has closed.
#include <vector>

#include "engine/core/Ref.h"
#include "game/pets/PetSpawnData.h"
#include "game/ui/windows/EvolutionCompleteWindow.h"
#include "game/ui/windows/InGameWindow.h"

namespace UI::Windows {

class UnblockPetWindow : public InGameWindow {
public:
    static constexpr std::string_view kTemplateName = "UnblockPetWindow";
    static constexpr char kToTeamText[] = "add to team";
    static constexpr char kToCollectionText[] = "add to collection";

    // Before the creation call. The button label is the closing button's.
    void Setup(const PetPresentation& parts, Engine::UI::Text* buttonLabel);

    void Init(const Gameplay::Characters::PetSpawnData& data);

    Engine::UI::Text* NameLabel() const { return _nameLabel.Get(); }
    Engine::UI::Text* ButtonLabel() const { return _buttonLabel.Get(); }
    Engine::UI::Text* DamageLabel() const { return _damageLabel.Get(); }
    Engine::UI::Text* HealthLabel() const { return _healthLabel.Get(); }

private:
    Engine::Ref<Engine::UI::Image> _petIcon;
    Engine::Ref<Engine::UI::Text> _nameLabel;
    Engine::Ref<Engine::UI::Text> _damageLabel;
    Engine::Ref<Engine::UI::Text> _healthLabel;
    Engine::Ref<Engine::UI::Text> _buttonLabel;
    std::vector<Engine::Ref<Engine::SceneObject>> _stars;
};

} // namespace UI::Windows
