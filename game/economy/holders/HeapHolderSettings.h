#pragma once
// The authored tuning of a character's heap holder: the growing cadence of payments into areas, whether
// the heap is held in front or on the back, which account converted units go to, and which kinds are not
// carried at all but converted into account units when picked up.
#include <vector>

#include "engine/math/Vector.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class JsonReader;
}

namespace Gameplay::Heaps {

struct HeapHolderSettings {
    using ResourceType = Infrastructure::Enums::ResourceType;

    float startActionCooldown = 0.3f;   // seconds: the first interval between payment packets
    float actionAcceleration = 1.3f;    // the interval is divided by it after each packet (1 or more)
    float actionMinCooldown = 0.15f;    // seconds: the interval never gets shorter
    bool heapOnHand = false;            // held in front (true) or carried on the back (false)
    bool globalResourceAccount = false; // converted units go to the balance (true) or the private account
    std::vector<ResourceType> convertResources;   // kinds converted on pickup

    // Where the carried heap sits relative to its anchor, in front and on the back.
    static constexpr Engine::Vector3 kOnHandOffset{0.0f, 0.1f, 0.5f};
    static constexpr Engine::Vector3 kOnBackOffset{0.0f, 0.1f, -0.5f};

    // Strict: a wrong or unknown field throws AuthoringError naming the document and the field.
    // {"startActionCooldown", "actionAcceleration", "actionMinCooldown", "heapOnHand", "globalResourceAccount",
    //  "convertResources": ["Money", ...]}, every field optional: an absent one keeps its value in `base`.
    static HeapHolderSettings Read(const Engine::JsonReader& reader, HeapHolderSettings base);
    static HeapHolderSettings Read(const Engine::JsonReader& reader);
};

} // namespace Gameplay::Heaps
