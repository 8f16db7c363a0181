#pragma once
// Stands in for the player's heap holder in taking a caught alien's body: the body jumps in an arc onto the
// backpack, shrinking as it goes, and the catch completes when it lands. The pet owner is handed one as its
// fall-resource taker by the character template:
//   owner.SetFallResourceTaker(BackpackFlightTaker(backpackModel, BackpackFlightTaker::Settings::Load()));
// Whatever the completion leaves behind (its owner gone meanwhile) goes back to the pools here, the alien
// riding under the body included, so nothing is left hanging where the flight ended.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {
class JsonReader;
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Resources {

class AlienResource;

class BackpackFlightTaker {
public:
    static constexpr std::string_view kConfigPath = "config/resources/BackpackFlight.json";

    struct Settings {
        float duration = 0.4f;   // seconds of the flight; 0 completes the catch at once
        float height = 1.5f;     // world units the arc rises above the straight way
        float endScale = 0.2f;   // the body's scale on landing, so it disappears into the backpack

        // Strict: a wrong, unknown or negative field throws AuthoringError naming the file and the field.
        static Settings Load(std::string_view relativePath = kConfigPath);
        static Settings Read(const Engine::JsonReader& reader);
    };

    // `backpack` is where bodies land (it may move while they fly); a destroyed one completes catches at once.
    BackpackFlightTaker(Engine::Transform& backpack, Settings settings);

    void operator()(AlienResource& body, std::function<void()> completed) const;

private:
    Engine::Ref<Engine::SceneObject> _backpack;
    Settings _settings;
};

} // namespace Gameplay::Resources
