#pragma once
// The economy's small level templates, registered by name:
//   "UpgradeArea": a sign and a pad that, once paid, invokes its scene event (see UpgradeArea):
//     { "template": "UpgradeArea", "id": "open-ridge", "position": [0, 0, 4],
//       "parameters": { "header": "NEW GROUND", "build": { "cost": 40, "resource": "Money" },
//                       "clearedEvent": [{ "activate": "aliens-ridge" }] } }
//   "Trash": a bin that swallows what the player drops into it.
//   "Larder": a store beside home that banks carried Meat ("resource" and "capacity" may change it).
#include <string_view>

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Objects {

class BuildingTemplates {
public:
    static constexpr std::string_view kUpgradeAreaName = "UpgradeArea";
    static constexpr std::string_view kTrashName = "Trash";
    static constexpr std::string_view kLarderName = "Larder";

    static void RegisterTemplates();
    static Engine::SceneObject& BuildUpgradeArea(Engine::World& world);
    static Engine::SceneObject& BuildTrash(Engine::World& world);
    static Engine::SceneObject& BuildLarder(Engine::World& world);
};

} // namespace Gameplay::Objects
