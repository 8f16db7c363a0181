#pragma once
// One pet of the team strip: its stage picture and stars, its health bar, a cover while it is dead, and
// a bouncing badge when the player can level it up or evolve it right now. Tapping it asks for the
// pet's information window (ClickToOpen). A revival hands the element the new pet.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/pets/collection/PetRecord.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
}
} // namespace Engine

namespace Gameplay::Characters {
class Pet;
class PetSettingsConfig;
} // namespace Gameplay::Characters

namespace UI::Buttons {
class MyButton;
}

namespace UI::Views {

class PetTeamElementView : public Engine::Component {
public:
    Engine::Event<const Gameplay::Characters::PetRecord&> ClickToOpen;

    struct Parts {
        Engine::UI::Image* icon = nullptr;
        std::vector<Engine::SceneObject*> stars;
        Engine::UI::Image* deathCover = nullptr;
        Engine::UI::Image* healthFill = nullptr;   // a filled image
        Engine::UI::Image* lowFlash = nullptr;     // a red frame that pulses while the pet's health is low
        Buttons::MyButton* infoButton = nullptr;
        Engine::SceneObject* levelUpBadge = nullptr;
        Engine::SceneObject* evolutionBadge = nullptr;
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    void Init(const Gameplay::Characters::PetRecord& record, Gameplay::Characters::Pet& pet);
    // Now with force, else on the next frame, once all of the frame's balance changes have landed.
    void TryShowNotification(bool force);
    void ShowNotification();
    void OnClickToEvolution();

    bool IsReadyToUpgrade() const { return _isReadyToUpgrade; }
    const Gameplay::Characters::PetRecord& Record() const { return _record; }
    Gameplay::Characters::Pet* ShownPet() const { return _pet.Get(); }
    bool IsLevelUpShown() const;
    bool IsEvolutionShown() const;
    bool IsDeathCoverShown() const;
    float HealthFill() const;
    // Alive with at most kLowShare of its health left: the strip flashes red.
    bool IsLow() const { return _low; }
    bool IsPetAlive() const;
    static constexpr float kLowShare = 0.35f;
    static constexpr float kFlashPeriod = 0.6f;   // seconds of one red pulse
    Buttons::MyButton* InfoButton() const { return _infoButton.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PetHealthInit(Gameplay::Characters::Pet& pet, float max);
    void PetHealthChanged(Gameplay::Characters::Pet& pet, float current, float max);
    void SetLow(bool low);
    void PetDied(Gameplay::Characters::Pet& pet);
    void ShowBadges(bool levelUp, bool evolution);

    Engine::Ref<Engine::UI::Image> _icon;
    std::vector<Engine::Ref<Engine::SceneObject>> _stars;
    Engine::Ref<Engine::UI::Image> _deathCover;
    Engine::Ref<Engine::UI::Image> _healthFill;
    Engine::Ref<Engine::UI::Image> _lowFlash;
    bool _low = false;
    Engine::Ref<Buttons::MyButton> _infoButton;
    Engine::Ref<Engine::SceneObject> _levelUpBadge;
    Engine::Ref<Engine::SceneObject> _evolutionBadge;

    Engine::Ref<Gameplay::Characters::Pet> _pet;
    Engine::ConnectionSet _petConnections;   // to _pet's health and death
    Gameplay::Characters::PetRecord _record;
    const Gameplay::Characters::PetSettingsConfig* _settings = nullptr;
    bool _isReadyToUpgrade = false;
    bool _notificationDue = false;
    int _notificationAskedFrame = 0;   // the check runs on a later frame than the ask
};

} // namespace UI::Views
