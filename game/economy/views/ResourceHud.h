#pragma once
// The play screen's resource HUD on its own overlay canvas above the play window: the counter panel for money
// and meat at the top left, and the backpack counter at the top right, under the level window's buttons. The
// game scene instantiates it by name; the window manager hands its BackpackView the character's backpack.
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace UI::ResourcesView {

class BackpackView;
class ResourceView;

class ResourceHud : public Engine::Component {
public:
    static constexpr std::string_view kTemplateName = "ResourceHud";
    static constexpr int kSortingOrder = 11;   // under the play window's buttons and the result windows

    // The kinds' data is read from the authored resources when the HUD is built.
    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);

    ResourceView& Counters() const { return *_counters; }
    BackpackView& Backpack() const { return *_backpack; }

private:
    ResourceView* _counters = nullptr;
    BackpackView* _backpack = nullptr;
};

} // namespace UI::ResourcesView
