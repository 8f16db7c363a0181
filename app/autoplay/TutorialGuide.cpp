/*
 * Turns the targets of the tutorial's current step into at most one place to walk to and one point
 * to tap. Look goes through the step's targets once, letting GoalOf supply the walking goal and
 * PlayServes decide whether ordinary play already does the job. One served target cancels the walk
 * for the whole step, while a tap found on the way is kept.
 */
#include "app/autoplay/TutorialGuide.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/buildings/Area.h"
#include "game/economy/buildings/UpgradeableObject.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialElement.h"
#include "game/tutorials/targets/BuildTarget.h"
#include "game/tutorials/targets/ButtonTarget.h"
#include "game/tutorials/targets/ResourceTarget.h"
#include "game/tutorials/targets/TargetBase.h"
#include "game/tutorials/targets/WaitPetUpgradeTarget.h"
#include "game/ui/MyButton.h"
#include "game/ui/views/PetTeamElementView.h"

namespace App {

namespace {

using namespace Gameplay::Tutorials;

Engine::Vector2 ScreenCentre(const Engine::Component& target) {
    const auto corners = Engine::UI::RectTransform::Of(target.GetSceneObject()).GetWorldCorners();
    return Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
}

// Targets the player's own play serves: freeing, hunting, banking the hunt, levelling up.
bool PlayServes(const TargetBase& target) {
    // The kind string decides which class the target is cast to, here and in GoalOf, so a kind and
    // its class must stay paired.
    const std::string_view kind = target.Kind();
    if (kind == "AlienCounter" || kind == "OpenCage" || kind == "Gates") return true;
    if (kind != "Resource") return false;
    // Aliens fed to a machine are spent where the arrow leads; the others are what the hunt banks.
    const ResourceTarget::Settings& settings = static_cast<const ResourceTarget&>(target).GetSettings();
    // With none of the resource in hand the target counts as served and the walk is dropped. With
    // 5 in hand it does not, so a goal found on another target of the same step stands.
    if (settings.changeType == ResourceTarget::ChangeType::Subtracted) {
        // Nothing to spend yet: the hunt and the bank come first, as a player would go and earn it.
        return Gameplay::Resources::ResourceHandler::GetResourceCount(settings.type) <= 0;
    }
    return settings.type == Infrastructure::Enums::ResourceType::Alien;
}

std::optional<Engine::Vector3> GoalOf(const TargetBase& target) {
    const std::string_view kind = target.Kind();
    // A building with an area is approached at that area; without one, the target's own transform
    // is tried further down.
    if (kind == "Build") {
        const Gameplay::Objects::UpgradeableObject* building = static_cast<const BuildTarget&>(target).Building();
        const Gameplay::Objects::Area* area = building ? building->BuildArea() : nullptr;
        if (area) return area->GetTransform().GetPosition();
    }
    if (kind == "Trigger") return target.GetTransform().GetPosition();
    if (kind == "GpsArrow" || kind == "Arrow" || kind == "Build" || kind == "Heap") {
        if (const Engine::Transform* goal = target.TargetTransform()) return goal->GetPosition();
    }
    return std::nullopt;
}

} // namespace

TutorialGuide::Ask TutorialGuide::Look(Engine::World& world) {
    if (!_tutorial) _tutorial = Engine::Ref<Tutorial>(world.FindFirstObjectOfType<Tutorial>());
    const Tutorial* tutorial = _tutorial.Get();
    const TutorialElement* step = tutorial ? tutorial->CurrentElement() : nullptr;
    // Set before the early return below, so IsRunning stays right when there is no step or the
    // step is already completed.
    _running = tutorial && !tutorial->IsFinished();
    Ask ask;
    if (!step || step->IsCompleted()) return ask;

    bool served = false;
    for (const auto& reference : step->TargetRefs()) {
        const TargetBase* target = reference.Get();
        if (!target) continue;
        // Sticky: once one target is served, later ones are no longer asked.
        served = served || PlayServes(*target);
        const std::string_view kind = target->Kind();
        if (kind == "Button" && !target->IsCompleted()) {
            const Engine::UI::Button* button = static_cast<const ButtonTarget*>(target)->Button();
            // A later target overwrites an earlier tap, whereas for walking the first goal found
            // is kept.
            if (button && button->GetSceneObject().IsActiveInHierarchy()) ask.tapAt = ScreenCentre(*button);
        }
        if (kind == "WaitPetUpgrade" && !target->IsCompleted()) {
            const UI::Views::PetTeamElementView* pointed = static_cast<const WaitPetUpgradeTarget*>(target)->Pointed();
            const UI::Buttons::MyButton* info = pointed ? pointed->InfoButton() : nullptr;
            if (info) ask.tapAt = ScreenCentre(*info);
        }
        if (!ask.walkTo) ask.walkTo = GoalOf(*target);
    }
    // Done after the loop because the served target may come after the one that gave the goal.
    if (served) ask.walkTo.reset();
    return ask;
}

} // namespace App
