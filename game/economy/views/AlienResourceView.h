#pragma once
// The label floating over an alien that says what catching it pays: the first entry of its payout, as the
// kind's icon and the amount. An alien without a payout shows nothing. The alien's template builds one over
// its model and links the alien's cost.
#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/ResourceCost.h"

namespace Engine {
class SceneObject;
class Transform;
class World;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Gameplay::Resources {

class AlienResourceView : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ResourceLabel";

    // A camera-facing label `height` world units above `parent`'s origin.
    static AlienResourceView& Build(Engine::World& world, Engine::Transform& parent, float height);

    struct Parts {
        Engine::SceneObject* resourceParent = nullptr;   // the label's root, hidden without a payout
        Engine::UI::Image* resourceIcon = nullptr;
        Engine::UI::Text* resourceLabel = nullptr;
    };
    void Setup(const Parts& parts);
    // The alien's payout; its first entry is shown from the first frame on. Empty: nothing is shown.
    void SetCost(std::span<const ResourceCost> cost);
    const std::optional<ResourceCost>& Shown() const { return _cost; }

    void Start() override;

private:
    void Refresh();

    Engine::Ref<Engine::SceneObject> _resourceParent;
    Engine::Ref<Engine::UI::Image> _resourceIcon;
    Engine::Ref<Engine::UI::Text> _resourceLabel;
    std::optional<ResourceCost> _cost;
    bool _started = false;
};

} // namespace Gameplay::Resources
