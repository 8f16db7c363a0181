#pragma once
// The authored look and worth of one resource kind: its sell price, the units one object of it stands for,
// and the names of its counter icon and meshes. One document per kind, "config/resources/<kind>.json".
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/Enums.h"

#include <string>

namespace Gameplay::Resources {

class ResourceData {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    // Strict: a missing document or field, or a document of another kind, throws Engine::AuthoringError.
    static ResourceData Load(ResourceType type);
    static std::string PathOf(ResourceType type);   // "config/resources/Meat.json"

    const std::string& Name() const { return _name; }
    ResourceType Type() const { return _type; }
    int Price() const { return _price; }               // sell value of one unit
    int CountInPrefab() const { return _countInPrefab; }   // units credited when one object is converted
    const std::string& ResourceIcon() const { return _resourceIcon; }   // sprite name
    const std::string& ResourceMesh() const { return _resourceMesh; }   // mesh name
    const std::string& ColliderMesh() const { return _colliderMesh; }   // mesh name for the convex collider

private:
    friend struct Engine::JsonField<ResourceData>;

    std::string _name;
    ResourceType _type = ResourceType::Money;
    int _price = 0;
    int _countInPrefab = 1;
    std::string _resourceIcon;
    std::string _resourceMesh;
    std::string _colliderMesh;
};

} // namespace Gameplay::Resources

// Every field is required: {"name", "type", "price", "countInPrefab", "resourceIcon", "resourceMesh",
// "colliderMesh"}; the type by name or number, the count 1 or more.
template <>
struct Engine::JsonField<Gameplay::Resources::ResourceData> {
    static void Read(const JsonReader& node, Gameplay::Resources::ResourceData& data);
};
