#pragma once
// What a template's component implements to point at other objects of its level by their ids (a machine
// that opens once another is built, an area whose payment shows a hidden part of the level). The level
// layout calls it once every entry of the level is built and before any of them has had its first frame;
// the creation calls may or may not have run by then.
#include <functional>
#include <string_view>

namespace Engine {
class JsonReader;
class SceneObject;
} // namespace Engine

namespace Infrastructure {

class ILevelLinks {
public:
    // The root of the level's entry with that id; null when there is none.
    using FindObject = std::function<Engine::SceneObject*(std::string_view id)>;

    virtual ~ILevelLinks() = default;
    // `parameters` are the entry's, as ReadLevelParameters saw them; an id that names nothing (or an object of
    // the wrong kind) throws AuthoringError naming the level file and the field.
    virtual void LinkLevelObjects(const Engine::JsonReader& parameters, const FindObject& find) = 0;
};

} // namespace Infrastructure
