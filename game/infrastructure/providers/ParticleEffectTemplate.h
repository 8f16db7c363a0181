#pragma once
// The particle effect templates, one per ParticleType but None, named "Particle" and the type
// ("ParticlePetHit"): a pooled particle that plays as it is taken, its particle system and the timed
// release that hands it back. Each effect's tuning is "config/particles/<Type>.json"; all of them are read
// when the templates are registered, so a wrong file stops the start and making an effect mid-play never
// reads a file.
#include <string>
#include <string_view>

#include "engine/particles/ParticleSettings.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Providers {

class ParticleEffectTemplate {
public:
    using ParticleType = Infrastructure::Enums::ParticleType;

    struct Settings {
        Engine::ParticleSettings particle;
        bool playOnAwake = true;     // plays whenever it is made or taken from the pool
        float releaseDelay = 1.0f;   // seconds after each take until it returns to the pool

        // Strict: an unknown field, a value out of range or a looping effect without "releaseDelay" throws
        // AuthoringError naming the file and the field. A one-shot effect without "releaseDelay" returns
        // once its last particle can have died: one cycle plus the longest lifetime.
        static Settings Load(ParticleType type);
        static Settings Read(const Engine::JsonReader& reader);
    };

    static std::string TemplateName(ParticleType type);   // "ParticleSmokeDark"
    static std::string PathOf(ParticleType type);         // "config/particles/SmokeDark.json"

    // Reads every effect's tuning, then registers its template; throws AuthoringError on the first wrong file.
    static void RegisterTemplates();
    static Engine::SceneObject& Build(Engine::World& world, std::string_view name, const Settings& settings);
};

} // namespace Gameplay::Providers
