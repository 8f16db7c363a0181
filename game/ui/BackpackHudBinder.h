#pragma once
// Keeps the play window's backpack counter on the character of the current level: the character
// is built anew with every level, so whenever the bound owner is gone the binder finds the new
// one, shows its backpack and forwards its refusals ("no room") to the counter's alert.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace Gameplay::Characters {
class PetOwner;
}

namespace UI::ResourcesView {
class ResourceHud;
}

namespace UI {

class BackpackHudBinder : public Engine::Component {
public:
    void SetHud(ResourcesView::ResourceHud& hud);
    void Update() override;
    void OnDisable() override;

private:
    void Unbind();

    Engine::Ref<ResourcesView::ResourceHud> _hud;
    Engine::Ref<Gameplay::Characters::PetOwner> _owner;
    Engine::Connection _refusal;   // the bound owner's CanNotAttackTarget
};

} // namespace UI
