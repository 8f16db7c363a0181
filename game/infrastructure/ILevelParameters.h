#pragma once
// What a template's component implements to take the "parameters" object a level layout gives
// its entry (a ground's size, an obstacle's colour). The layout calls it while the template's
// creation calls are still held back, so Awake already sees the authored values.
namespace Engine {
class JsonReader;
}

namespace Infrastructure {

class ILevelParameters {
public:
    virtual ~ILevelParameters() = default;
    // `parameters` is strict: a wrong or unknown field throws AuthoringError naming the level file
    // and the field. It stands on the entry's object, or reads as absent when the entry has none.
    virtual void ReadLevelParameters(const Engine::JsonReader& parameters) = 0;
};

} // namespace Infrastructure
