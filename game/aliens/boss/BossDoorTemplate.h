#pragma once
// The "BossDoor" template: a stone frame with horns on its lintel, two dark wings on hinges that
// block the way while closed, and the loose pieces that burst off when it opens (an iron bar across
// both wings, its two brackets and a padlock). The opening is 4 units wide, centred on the object's
// origin and facing -Z; the wings swing open towards +Z.
namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Objects {

class BossDoorTemplate {
public:
    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);
};

} // namespace Gameplay::Objects
