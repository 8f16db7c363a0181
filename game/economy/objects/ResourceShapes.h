#pragma once
// The procedural looks of the resource kinds, by the mesh names their data names: a small coin stack
// for Money, a meat lump for Meat, a curled body for Alien, and a low convex hull of each for its
// collider. Every shape stands on its origin (its base at y = 0) so stacks in heaps sit on each other.
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace Gameplay::Resources {

struct ResourceShape {
    std::string_view name;
    Engine::Mesh mesh;
    Engine::Color color;                 // what the kind reads as at a glance
    std::vector<Engine::Vector3> points; // the mesh's distinct vertices, what a convex collider wraps
};

class ResourceShapes {
public:
    static constexpr std::string_view kCoinStack = "coin_stack";
    static constexpr std::string_view kCoinStackCollider = "coin_stack_collider";
    static constexpr std::string_view kMeatLump = "meat_lump";
    static constexpr std::string_view kMeatLumpCollider = "meat_lump_collider";
    static constexpr std::string_view kAlienBody = "alien_body";
    static constexpr std::string_view kAlienBodyCollider = "alien_body_collider";

    // Null for a name no shape has. Built once, on first use.
    static const ResourceShape* Find(std::string_view name);
    static std::span<const ResourceShape> All();

    static Engine::Mesh CoinStack();
    static Engine::Mesh MeatLump();
    static Engine::Mesh AlienBody();
};

} // namespace Gameplay::Resources
