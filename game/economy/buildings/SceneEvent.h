#pragma once
// An authored list of things that happen in the level at once: objects shown and objects hidden. An
// upgrade area invokes its list when it is paid off. Level layouts name the objects by their ids:
//   "clearedEvent": [{ "activate": "aliens-ridge" }, { "deactivate": "ridge-sign" }]
#include <vector>

#include "engine/core/Ref.h"
#include "game/infrastructure/ILevelLinks.h"

namespace Engine {
class JsonReader;
class SceneObject;
} // namespace Engine

namespace Gameplay::Objects {

class SceneEvent {
public:
    struct Action {
        Engine::Ref<Engine::SceneObject> target;
        bool active = true;   // shown (true) or hidden (false)
    };

    void Add(Engine::SceneObject& target, bool active);
    void Clear() { _actions.clear(); }
    // Objects already gone are skipped.
    void Invoke() const;
    // The objects it will show, in order, so their owner can keep them hidden until then.
    void HideWhatItShows() const;
    const std::vector<Action>& Actions() const { return _actions; }

    // Strict: each element is {"activate": id} or {"deactivate": id}, naming an entry of the level.
    void Read(const Engine::JsonReader& node, const Infrastructure::ILevelLinks::FindObject& find);

private:
    std::vector<Action> _actions;
};

} // namespace Gameplay::Objects
