#pragma once
// The team strip on the play HUD: one element per pet of the team, in team order, following the pet
// collection's team events; tapping an element raises ClickToPet, which the window manager answers
// with the pet's information window. Badges are looked at again on the frame after every balance
// change but the caught aliens'.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/ResourceHandler.h"
#include "game/pets/collection/PetRecord.h"

namespace Gameplay::Characters {
class Pet;
} // namespace Gameplay::Characters

namespace Engine::UI {
class CanvasGroup;
}

namespace UI::Views {

class PetTeamElementView;

class PetTeamView : public Engine::Component {
public:
    Engine::Event<const Gameplay::Characters::PetRecord&> ClickToPet;

    // Before the creation call: where elements go and the template that makes one, and the warning
    // shown while every living pet of the team is low (the last step before all are lost).
    void Setup(Engine::Transform* elementParent, std::string elementTemplate, Engine::UI::CanvasGroup* dangerWarning = nullptr);
    // Some pet lives, and every living one is low on health.
    bool InDanger() const;
    static constexpr double kDangerBlinkSpeed = 9.0;   // radians a second

    const std::map<Gameplay::Characters::PetRecord, Engine::Ref<PetTeamElementView>>& Elements() const { return _elements; }
    // The elements in strip order.
    std::vector<PetTeamElementView*> OrderedElements() const;

    void OnPetAdded(const Gameplay::Characters::PetRecord& record, Gameplay::Characters::Pet& pet, int index);
    void OnPetUpdated(const Gameplay::Characters::PetRecord& record, Gameplay::Characters::Pet& pet);
    void OnPetRemoved(const Gameplay::Characters::PetRecord& record, Gameplay::Characters::Pet* pet);
    void OnBalanceChanged(Infrastructure::Enums::ResourceType type, int count);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ElementClicked(const Gameplay::Characters::PetRecord& record) { ClickToPet.Raise(record); }

    Engine::Ref<Engine::SceneObject> _elementParent;
    Engine::Ref<Engine::UI::CanvasGroup> _dangerWarning;
    std::string _elementTemplate;
    std::map<Gameplay::Characters::PetRecord, Engine::Ref<PetTeamElementView>> _elements;
    std::map<Gameplay::Characters::PetRecord, Engine::Connection> _elementClicks;   // each element's ClickToOpen
};

} // namespace UI::Views
