#pragma once
// The authored data of each resource kind, loaded once and kept for the whole run, so resource objects,
// heaps and records can point at it (Resource::Init keeps a reference). Heaps reloading a saved record
// and spawners reading a level's "resource" name find their kind here.
//   const ResourceData& money = ResourceCatalogue::Get(ResourceType::Money);
#include "game/economy/ResourceData.h"

namespace Engine {
class JsonReader;
}

namespace Gameplay::Resources {

class ResourceCatalogue {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    // Strict: a missing or wrong document throws Engine::AuthoringError (loading a level or a template).
    static const ResourceData& Get(ResourceType type);
    // For game logic: null, with one logged line, when the kind's document cannot be read.
    static const ResourceData* TryGet(ResourceType type);
    // The kind named by a field ("Money", or its number) of an authored document; a wrong name fails the
    // field. An absent field leaves `data` as it was.
    static void Read(const Engine::JsonReader& node, std::string_view name, const ResourceData*& data);

    // Forgets what was loaded, for tests that change the authored data's root.
    static void Reset();
};

} // namespace Gameplay::Resources
