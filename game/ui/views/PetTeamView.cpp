/*
 * Keeps a strip of elements in step with the pet collection's team. Start makes elements for pets
 * already spawned, then listens for pets being added, updated and removed. Two maps keyed by
 * record hold each element and its click connection, and both must change together. Balance
 * changes ask every element to recheck its badges, while Update blinks the warning whenever
 * InDanger holds.
 */
#include "game/ui/views/PetTeamView.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/pets/Pet.h"
#include "game/pets/collection/PetCollection.h"
#include "game/ui/views/PetTeamElementView.h"

namespace UI::Views {

using Gameplay::Characters::Pet;
using Gameplay::Characters::PetCollection;
using Gameplay::Characters::PetRecord;
using Gameplay::Resources::ResourceHandler;

void PetTeamView::Setup(Engine::Transform* elementParent, std::string elementTemplate,
                        Engine::UI::CanvasGroup* dangerWarning) {
    _elementParent = elementParent ? &elementParent->GetSceneObject() : nullptr;
    _elementTemplate = std::move(elementTemplate);
    _dangerWarning = dangerWarning;
    if (dangerWarning) dangerWarning->SetAlpha(0.0f);
}

bool PetTeamView::InDanger() const {
    bool anyAlive = false;
    for (const auto& [record, element] : _elements) {
        const PetTeamElementView* view = element.Get();
        if (!view || !view->IsPetAlive()) continue;
        // One living pet that is not low settles the answer. Dead pets are passed over, and a team
        // with nobody alive, or an empty one, is not in danger.
        if (!view->IsLow()) return false;
        anyAlive = true;
    }
    return anyAlive;
}

void PetTeamView::Update() {
    Engine::UI::CanvasGroup* warning = _dangerWarning.Get();
    if (!warning) return;
    if (!InDanger()) {
        warning->SetAlpha(0.0f);
        return;
    }
    // A steady blink on unscaled time: it reads as an alarm, and a paused game still shows it.
    const double time = GetWorld().GetTime().unscaledTime;
    // The cosine swings alpha between 0.30 and 1.00, and at 9 radians a second one blink lasts
    // about 0.7 seconds.
    warning->SetAlpha(0.65f + 0.35f * static_cast<float>(std::cos(time * kDangerBlinkSpeed)));
}

void PetTeamView::Start() {
    PetCollection* collection = PetCollection::Instance();
    if (collection) {
        for (const auto& entry : collection->TeamPets()) {
            // Pets that joined before this view started raise no event here, so they are added by
            // hand. The index -1 keeps them in the order they are listed, and entries without a
            // spawned pet are skipped.
            if (Pet* pet = entry.SpawnedPet.Get()) OnPetAdded(entry.Record, *pet, -1);
        }
        Listen(collection->OnPetAddedToTeam, this, &PetTeamView::OnPetAdded);
        Listen(collection->OnPetUpdatedInTeam, this, &PetTeamView::OnPetUpdated);
        Listen(collection->OnPetRemovedFromTeam, this, &PetTeamView::OnPetRemoved);
    }
    // Balance changes are followed even when there is no collection.
    Listen(ResourceHandler::OnValueChanged, this, &PetTeamView::OnBalanceChanged);
}

void PetTeamView::OnDestroy() { _elementClicks.clear(); }

std::vector<PetTeamElementView*> PetTeamView::OrderedElements() const {
    std::vector<PetTeamElementView*> ordered;
    const Engine::SceneObject* parent = _elementParent.Get();
    if (!parent) return ordered;
    const Engine::Transform& transform = parent->GetTransform();
    // The map is sorted by record, so strip order has to come from the parent's children. A child
    // counts only if the map still points to it, which leaves out an element already removed but
    // not yet destroyed.
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        auto* element = transform.GetChild(i).GetSceneObject().GetComponent<PetTeamElementView>();
        if (!element || !element->Record()) continue;
        const auto found = _elements.find(element->Record());
        if (found != _elements.end() && found->second.Get() == element) ordered.push_back(element);
    }
    return ordered;
}

void PetTeamView::OnPetAdded(const PetRecord& record, Pet& pet, int index) {
    Engine::SceneObject* parent = _elementParent.Get();
    // A record that already has an element is ignored, so a repeated event cannot make a second
    // one.
    if (!parent || !record || _elements.contains(record)) return;
    Engine::SceneObject* made = GetWorld().Instantiate(_elementTemplate, &parent->GetTransform());
    auto* element = made ? made->GetComponent<PetTeamElementView>() : nullptr;
    if (!element) return;
    // A negative index leaves the new element where Instantiate put it.
    if (index >= 0) element->GetTransform().SetSiblingIndex(index);
    element->Init(record, pet);
    _elements[record] = element;
    _elementClicks[record] = element->ClickToOpen.Connect(this, &PetTeamView::ElementClicked);
}

void PetTeamView::OnPetUpdated(const PetRecord& record, Pet& pet) {
    const auto found = _elements.find(record);
    if (found == _elements.end()) return;
    // The existing element is bound to the new pet, so its place in the strip and its click
    // connection survive.
    if (PetTeamElementView* element = found->second.Get()) element->Init(record, pet);
}

void PetTeamView::OnPetRemoved(const PetRecord& record, Pet*) {
    const auto found = _elements.find(record);
    if (found == _elements.end()) return;
    PetTeamElementView* element = found->second.Get();
    // Both map entries go even if the element itself is already gone, so the record can be added
    // again later.
    _elements.erase(found);
    _elementClicks.erase(record);
    if (!element) return;
    // Hidden at once, so it is out of sight even if destruction finishes later.
    element->GetSceneObject().SetActive(false);
    GetWorld().Destroy(element->GetSceneObject());
}

void PetTeamView::OnBalanceChanged(Infrastructure::Enums::ResourceType type, int) {
    if (type == Infrastructure::Enums::ResourceType::Alien) return;
    for (auto& [record, element] : _elements) {
        // Passing false defers the check, so a purchase that changes several balances in one frame
        // costs each element one look.
        if (PetTeamElementView* view = element.Get()) view->TryShowNotification(false);
    }
}

} // namespace UI::Views
