#pragma once
// The on-screen counter panel: one ResourceViewElement per shown kind, made on first use, kept in step with
// the balance's events. Added resources fly in as small icons that burst out around where they were earned and
// count the number up as each lands.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/math/Vector.h"
#include "game/economy/ResourceData.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace UI::ResourcesView {

class ResourceViewElement;

class ResourceView : public Engine::Component {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    struct Parts {
        Engine::Transform* resourceViewElementParent = nullptr;   // its children are cleared at creation
        Engine::Transform* resourceParent = nullptr;              // holds the flying icons; under the panel
        Engine::UI::CanvasGroup* myCanvasGroup = nullptr;
    };
    struct Settings {
        bool resourceFly = true;
        bool autoHide = false;
        bool shrink = true;
        int maxSpawnCount = 15;
        int minAddedValueAtOneTime = 10;
        float randomRadius = 100.0f;         // canvas units around the start point
        float flyIconSize = 80.0f;           // canvas units
        Engine::Vector2 elementSize{300.0f, 100.0f};   // canvas units of one kind's icon and number
        std::vector<Gameplay::Resources::ResourceData> showResourceData;   // the kinds shown, in any order
    };

    // Call inside the creating Construct, before Awake.
    void Setup(const Parts& parts, Settings settings);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Null when the kind is not shown; otherwise the kind's element, made on first use.
    ResourceViewElement* TryGetElement(ResourceType type);
    void Show();
    void Hide();

private:
    void SetResourceCount(ResourceType type, int value);
    void SubtractResource(ResourceType type, int value);
    void AddResourceCount(ResourceType type, int value, Engine::Vector3 screenPosition, bool fly);
    Engine::Routine AddResourceCountCor(ResourceViewElement* element, int value, Engine::Vector3 screenPosition,
                                        bool fly);
    Engine::UI::Image& TakeFlyIcon();
    void ReturnFlyIcon(Engine::UI::Image& icon);

    Parts _parts;
    Settings _settings;
    std::vector<std::pair<ResourceType, ResourceViewElement*>> _resourceViewElements;
    std::vector<Engine::UI::Image*> _flyResources;   // idle icons
    Engine::ConnectionSet _balanceConnections;   // while enabled
};

} // namespace UI::ResourcesView
