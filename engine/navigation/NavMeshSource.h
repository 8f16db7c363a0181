#pragma once
// Marks a scene object as static level geometry the navigation mesh is baked from. The level
// builder fills its triangles in world space (ground planes, box obstacles); only sources that
// are active and enabled when NavigationWorld::Build runs are used.
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace Engine {

class NavigationWorld;

class NavMeshSource : public Component {
public:
    NavMeshGeometry& GetGeometry() { return _geometry; }
    const NavMeshGeometry& GetGeometry() const { return _geometry; }

    void Awake() override;
    void OnDestroy() override;

private:
    NavMeshGeometry _geometry;
    NavigationWorld* _navigation = nullptr;
};

} // namespace Engine
