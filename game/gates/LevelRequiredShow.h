#pragma once
// The sign of a locked gate: "Required level {0}" floats over the gate while the pet owner stands in
// its trigger, and OnShow tells the gate to shake its lock. Other colliders (a pet, an alien) show
// nothing. Hide() retires the sign for good once the gate opens.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class SceneObject;
namespace UI {
class Text;
}
} // namespace Engine

namespace Infrastructure {
class CollisionChecker;
}

namespace Gameplay::Objects {

class LevelRequiredShow : public Engine::Component {
public:
    static constexpr char kConditionText[] = "Required level {0}";

    Engine::Event<> OnShow;

    struct Parts {
        Infrastructure::CollisionChecker* trigger = nullptr;   // relays the sign's trigger
        Engine::SceneObject* condition = nullptr;              // shown while the owner is near
        Engine::UI::Text* conditionLabel = nullptr;
    };

    // Before the creation call. With `initAtStart` the sign shows `showLevel` by itself.
    void Setup(const Parts& parts, bool initAtStart = false, int showLevel = 14);

    // `levelToOpen` counts from 0 as stored; the sign counts from 1.
    void Init(int levelToOpen);
    void Hide();
    bool IsConditionShown() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void TriggerEntered(Engine::Collider& other);
    void TriggerExited(Engine::Collider& other);
    static bool IsOwner(const Engine::Collider& other);
    void SetListening(bool on);

    Engine::Ref<Infrastructure::CollisionChecker> _trigger;
    Engine::Ref<Engine::SceneObject> _condition;
    Engine::Ref<Engine::UI::Text> _conditionLabel;
    bool _initAtStart = false;
    int _showLevel = 14;
    Engine::ConnectionSet _triggerConnections;   // from Init until Hide
};

} // namespace Gameplay::Objects
