#pragma once
// The pieces the economy's templates share: the pad a player pays into by standing on it, a pile heap with
// its trigger and counter bubble, and a bar floating over a place. Each returns what it made so the
// template can wire it.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class JsonReader;
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace UI {
class ProgressBar;
}

namespace Gameplay::Heaps {
class Bubble;
class Heap;
} // namespace Gameplay::Heaps

namespace Gameplay::Resources {
class ResourceData;
}

namespace Gameplay::Objects::BuildingParts {

struct PadLook {
    Engine::Vector2 size{2.2f, 2.2f};   // world units across (x) and deep (z)
    Engine::Color fill{0.16f, 0.16f, 0.2f, 0.45f};
    Engine::Color border{1.0f, 0.84f, 0.29f, 1.0f};
    float bubbleHeight = 1.4f;          // world units above the pad
    bool progressBar = true;
};

struct PayPad {
    Engine::SceneObject* root = nullptr;   // the trigger's object: the pay-in component goes here
    Heaps::Heap* heap = nullptr;           // catches the packets; no trigger of its own
    Heaps::Bubble* bubble = nullptr;
    UI::ProgressBar* progressBar = nullptr;   // null when the look has none
};

// A flat pad with a bright rim under a trigger box one unit high, swelling while the player stands on it,
// with a bubble (and a bar) floating above it.
PayPad BuildPayPad(Engine::World& world, Engine::Transform& parent, std::string name, Engine::Vector3 localPosition,
                   const PadLook& look);
// The same on an object that exists (a template's root, which takes the level's parameters).
PayPad BuildPayPadOn(Engine::SceneObject& root, const PadLook& look);

struct PileLook {
    Engine::Vector2Int grid{2, 2};        // columns and rows per layer
    float resourceSize = 0.6f;            // the scale objects take in the pile
    float padSize = 1.6f;                 // world units across the pad under it
    Engine::Color padColor{0.3f, 0.3f, 0.34f, 1.0f};
    float bubbleHeight = 1.8f;
};

struct PileOptions {
    const Resources::ResourceData* kind = nullptr;   // what it takes and shows
    int capacity = 8;
    bool fillable = false;      // the player fills it from the carried heap (else takes from it)
    bool withTrigger = true;    // the player trades with it by standing on it
    bool savable = false;       // keeps what it holds, under the id its owner gives its UniqueID
};

// A grid pile on a low pad, with its bubble.
Heaps::Heap& BuildPile(Engine::World& world, Engine::Transform& parent, std::string name, Engine::Vector3 localPosition,
                       const PileOptions& options, const PileLook& look = {});

// A box of `size` (world units, standing on its origin) kept out of the walkable mesh from where the level puts
// it, whatever stands there.
void ReserveFootprint(Engine::SceneObject& parent, Engine::Vector3 size);

// A fill bar on a camera-facing canvas, `width` by `height` canvas units (a hundred a metre).
UI::ProgressBar& BuildFloatingBar(Engine::World& world, Engine::Transform& parent, Engine::Vector3 localPosition,
                                  float width = 150.0f, float height = 22.0f);

// "#rrggbb" or "#rrggbbaa"; an absent field keeps `value`.
void ReadColor(const Engine::JsonReader& node, std::string_view name, Engine::Color& value);

} // namespace Gameplay::Objects::BuildingParts
