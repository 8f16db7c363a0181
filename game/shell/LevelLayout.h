#pragma once
// A level as authored data (assets/levels/*.json): which registered templates stand where, with
// their ids and parameters, and where the player starts. Loading is strict: a wrong, missing or
// unknown field, or a number outside the range a level can use (positions within
// AuthoredRange::kPosition, rotations kAngle, scales kEntryScale) throws AuthoringError with one line naming
// the file and the field's JSON path.
//   {
//     "playerStart": { "position": [0, 0, -6], "rotation": [0, 0, 0] },
//     "objects": [
//       { "template": "Ground", "id": "ground", "parameters": { "size": [40, 0.5, 40] } },
//       { "template": "Obstacle", "id": "crate", "position": [4, 0, 6], "rotation": [0, 30, 0] }
//     ]
//   }
// Rotations are Euler angles in degrees; an entry's "scale" multiplies the template's own.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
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
        std::string id;                    // names the object; with the layout's save scope, its UniqueID
        Placement placement;
        Engine::Vector3 scale{1.0f};
        Engine::JsonReader node;           // the entry in its document, for the messages of later faults

        // The entry's "parameters", absent when not given.
        Engine::JsonReader Parameters() const { return node.Field("parameters"); }
    };

    // Every object is built at once when the level starts.
    static constexpr size_t kMaxObjects = 2000;
    // A scaled block is baked at its scaled size: the level's extent stays within a few hundred units.
    static constexpr Engine::NumberRange kEntryScale{0.01, 10.0};

    // A loaded layout's save scope is its file's name without the folder and extension ("level_2"), so
    // objects of two levels with the same id ("grinder") keep what they save apart.
    static LevelLayout Load(std::string_view relativePath);
    // Without a scope: the ids are the UniqueIDs.
    static LevelLayout Read(const Engine::JsonReader& reader, std::string saveScope = {});

    // "<scope>/<id>", or the id alone without a scope; empty without an id.
    std::string UniqueIdOf(const Entry& entry) const;

    const Placement& PlayerStart() const { return _playerStart; }
    const std::vector<Entry>& Entries() const { return _entries; }
    // The whole document, for the messages of checks made on the layout later.
    const Engine::JsonReader& Document() const { return _document; }

    // Builds every entry in document order under `parent` (at the top when null) and returns the
    // roots; then lets each entry's ILevelLinks components find the others by id. Every template must
    // be registered, and nothing is built when one is not; a fault in an entry's parameters throws with
    // the objects before it already built.
    std::vector<Engine::SceneObject*> Instantiate(Engine::World& world, Engine::Transform* parent = nullptr) const;

private:
    Engine::SceneObject& Build(Engine::World& world, const Entry& entry, Engine::Transform* parent) const;
    void Link(const std::vector<Engine::SceneObject*>& roots) const;

    explicit LevelLayout(Engine::JsonReader document) : _document(std::move(document)) {}

    Engine::JsonReader _document;
    std::string _saveScope;
    Placement _playerStart;
    std::vector<Entry> _entries;
};

} // namespace Infrastructure
