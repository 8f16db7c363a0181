#pragma once
// The counter bubble floating above a heap: one element per item of its requirement, each with the
// kind's icon and how many the heap holds of its capacity ("3/8"). Everything here does nothing until
// data was set. Build makes the built-in look: a camera-facing canvas with a fading group.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/economy/heaps/Requirement.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class SceneObject;
class Transform;
class World;
namespace UI {
class CanvasGroup;
}
} // namespace Engine

namespace Gameplay::Heaps {

class BubbleElement;

class Bubble : public Engine::Component {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    // A bubble `height` world units above `parent`'s origin, facing the camera.
    static Bubble& Build(Engine::World& world, Engine::Transform& parent, float height);

    struct Parts {
        Engine::Transform* elementParent = nullptr;   // elements go under it, one row each
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
    };
    void Setup(const Parts& parts);

    // Replaces every element: one per item, each showing its icon and "0/{count}".
    void SetData(const Requirement& requirement);
    void SetData(const Resources::ResourceData& data, int max);
    // The element of that kind.
    void SetMax(const Resources::ResourceData& data, int max);
    void SetCurrent(const Resources::ResourceData& data, int current);
    void SetCurrent(ResourceType type, int current);
    // Every element becomes (data, max) and shows 0.
    void ApplyToAll(const Resources::ResourceData& data, int max);
    void Show(bool show);   // fully visible or invisible at once
    bool IsShown() const;

    bool HasData() const { return _hasData; }
    const std::vector<Engine::Ref<BubbleElement>>& Elements() const { return _bubbles; }
    // The element of that kind; null when none.
    BubbleElement* ElementOf(ResourceType type) const;

private:
    BubbleElement& AddElement(const RequirementItem& item);

    Engine::Ref<Engine::SceneObject> _elementParent;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    std::vector<Engine::Ref<BubbleElement>> _bubbles;
    bool _hasData = false;
};

} // namespace Gameplay::Heaps
