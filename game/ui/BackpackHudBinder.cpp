/*
 * Looks for a character on each update until one with a backpack turns up, binds the counter to
 * it, then does nothing more until that character is gone.
 */
#include "game/ui/BackpackHudBinder.h"

#include "engine/core/World.h"
#include "game/economy/views/BackpackView.h"
#include "game/economy/views/ResourceHud.h"
#include "game/pets/owner/PetOwner.h"

namespace UI {

void BackpackHudBinder::SetHud(ResourcesView::ResourceHud& hud) { _hud = Engine::Ref<ResourcesView::ResourceHud>(hud); }

void BackpackHudBinder::Update() {
    if (_owner || !_hud) return;
    auto* owner = GetWorld().FindFirstObjectOfType<Gameplay::Characters::PetOwner>();
    if (!owner || !owner->Backpack()) return;
    // The last owner's refusals are cut off before the new owner's are connected.
    Unbind();
    _owner = Engine::Ref<Gameplay::Characters::PetOwner>(owner);
    ResourcesView::BackpackView& view = _hud->Backpack();
    view.Init(*owner->Backpack());
    Engine::Ref<ResourcesView::ResourceHud> hud = _hud;
    _refusal = owner->CanNotAttackTarget.Connect([hud] {
        if (hud) hud->Backpack().ShowAlert();
    });
}

// Clearing the owner makes a later Update bind afresh.
void BackpackHudBinder::OnDisable() { Unbind(); }

void BackpackHudBinder::Unbind() {
    _refusal.Disconnect();
    _owner.Reset();
}

} // namespace UI
