#pragma once
// One counter of the resource panel: a kind's icon and the number the player sees. The number follows the
// balance icon by icon during a fly-in, so it may lag ResourceHandler until the last icon lands.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/economy/ResourceData.h"

namespace Engine {
class Transform;
class World;
} // namespace Engine

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace UI::ResourcesView {

class ResourceViewElement : public Engine::Component {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    // The built-in look: an icon on the left, the number beside it, `size` units in all.
    static ResourceViewElement& Build(Engine::World& world, Engine::Transform& parent,
                                      Engine::Vector2 size = {300.0f, 100.0f});

    void Setup(Engine::UI::Text* resourceCountText, Engine::UI::Image* resourceIcon);
    // Reads the number from the balance. autoHide: hidden while the number is 0 or less; shrink: "12K" for 12345.
    void Init(const Gameplay::Resources::ResourceData& data, bool autoHide, bool shrink);

    void SetCount(int count);
    void AddCount(int added);   // the balance saturates instead of wrapping, and so does the counter
    void RefreshText();
    // A fly-in keeps the counter visible while it runs, even an auto-hidden counter at 0; calls nest.
    void BeginForcedShow();
    void EndForcedShow();
    void ScaleIcon();   // a short punch of the icon when the number changes

    ResourceType Type() const { return _resourceData ? _resourceData->Type() : ResourceType::Money; }
    int ShownCount() const;   // never below 0
    bool IsShown() const;
    // Where flying icons land, in the canvas's world space.
    Engine::Vector3 ResourceIconPosition() const;
    const Engine::UI::Text* CountText() const { return _resourceCountText; }

private:
    Engine::UI::Text* _resourceCountText = nullptr;
    Engine::UI::Image* _resourceIcon = nullptr;
    std::optional<Gameplay::Resources::ResourceData> _resourceData;
    int _currentResourceCount = 0;
    int _forcedShows = 0;
    bool _autoHide = false;
    bool _shrink = false;
};

} // namespace UI::ResourcesView
