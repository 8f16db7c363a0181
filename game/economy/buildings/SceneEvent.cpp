/*
 * Switches a list of level objects on or off, in list order. Read fills the list from authored ids
 * through the caller's lookup, HideWhatItShows prepares the level before the event, and Invoke
 * plays it. Playing leaves the list as it is, so the same event can be invoked again.
 */
#include "game/economy/buildings/SceneEvent.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Objects {

void SceneEvent::Add(Engine::SceneObject& target, bool active) { _actions.push_back(Action{&target, active}); }

void SceneEvent::Invoke() const {
    for (const Action& action : _actions) {
        if (Engine::SceneObject* target = action.target.Get()) target->SetActive(action.active);
    }
}

// Entries that deactivate are passed over, so what the event will hide keeps its present state
// until Invoke.
void SceneEvent::HideWhatItShows() const {
    for (const Action& action : _actions) {
        Engine::SceneObject* target = action.target.Get();
        if (target && action.active) target->SetActive(false);
    }
}

void SceneEvent::Read(const Engine::JsonReader& node, const Infrastructure::ILevelLinks::FindObject& find) {
    // Cleared ahead of the existence check, so an absent node gives an empty list and not the
    // entries of an earlier read.
    _actions.clear();
    if (!node.Exists()) return;
    if (!node.Node()->is_array()) {
        node.Fail("expected a list of {\"activate\": id} and {\"deactivate\": id}");
        return;
    }
    for (const Engine::JsonReader& element : node.Elements()) {
        Infrastructure::RejectUnknownFields(element, {"activate", "deactivate"});
        const bool activates = element.Has("activate");
        // Equal answers mean that both keys are there or neither is; one key alone makes them
        // differ.
        if (activates == element.Has("deactivate")) {
            element.Fail("expected exactly one of \"activate\" and \"deactivate\"");
            continue;
        }
        const Engine::JsonReader field = element.Field(activates ? "activate" : "deactivate");
        std::string id;
        field.Get(id);
        Engine::SceneObject* target = find(id);
        if (!target) {
            field.Fail(Engine::Format("expected the id of an object of this level, found \"{0}\"", id));
            continue;
        }
        Add(*target, activates);
    }
}

} // namespace Gameplay::Objects
