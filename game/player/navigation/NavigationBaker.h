#pragma once
// Builds the level's navigation mesh when the level starts: at its first frame it removes the
// navigation data of the level before, waits one frame (so that level's objects are gone), then
// bakes its surface from the level's navigation sources. Every level carries one.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class NavMeshSurface;
}

namespace Gameplay::Characters {

class NavigationBaker : public Engine::Component {
public:
    static constexpr std::string_view kTemplateName = "NavigationBaker";

    // An object with a surface and its baker, for level templates to place under their root.
    static void RegisterTemplate();

    void SetSurface(Engine::NavMeshSurface& surface);
    bool IsBaked() const { return _baked; }

    void Start() override;

private:
    Engine::Routine Bake();

    Engine::Ref<Engine::NavMeshSurface> _surface;
    bool _baked = false;
};

} // namespace Gameplay::Characters
