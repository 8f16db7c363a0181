#pragma once
// A level as authored data (assets/levels/*.json): which registered templates stand where, with
// their ids and parameters, and where the player starts. Loading is strict: a wrong, missing or
// unknown field throws AuthoringError with one line naming the file and the field's JSON path.
//   {
//     "playerStart": { "position": [0, 0, -6], "rotation": [0, 0, 0] },
//     "objects": [
//       { "template": "Ground", "id": "ground", "parameters": { "size": [40, 40] } },
//       { "template": "Obstacle", "id": "crate", "position": [4, 0, 6], "rotation": [0, 30, 0] }
//     ]
//   }
// Rotations are Euler angles in degrees; an entry's "scale" multiplies the template's own.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/storage/JsonReader.h"

namespace Engine {
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace Infrastructure {

class LevelLayout {
public:
    struct Placement {
        Engine::Vector3 position{0.0f};
        Engine::Vector3 rotation{0.0f};   // Euler degrees
    };

    struct Entry {
        explicit Entry(Engine::JsonReader entryNode) : node(std::move(entryNode)) {}

        std::string templateName;
        std::string id;                    // names the object; also its UniqueID when it has one
        Placement placement;
        Engine::Vector3 scale{1.0f};
        Engine::JsonReader node;           // the entry in its document, for the messages of later faults

        // The entry's "parameters", absent when not given.
        Engine::JsonReader Parameters() const { return node.Field("parameters"); }
    };

    static LevelLayout Load(std::string_view relativePath);
    static LevelLayout Read(const Engine::JsonReader& reader);

    const Placement& PlayerStart() const { return _playerStart; }
    const std::vector<Entry>& Entries() const { return _entries; }

    // Builds every entry in document order under `parent` (at the top when null) and returns the
    // roots; then lets each entry's ILevelLinks components find the others by id. Every template must
    // be registered, and nothing is built when one is not; a fault in an entry's parameters throws with
    // the objects before it already built.
    std::vector<Engine::SceneObject*> Instantiate(Engine::World& world, Engine::Transform* parent = nullptr) const;

private:
    static Engine::SceneObject& Build(Engine::World& world, const Entry& entry, Engine::Transform* parent);
    void Link(const std::vector<Engine::SceneObject*>& roots) const;

    Placement _playerStart;
    std::vector<Entry> _entries;
};

} // namespace Infrastructure
