#pragma once
// The procedural pet models: a small hierarchy of coloured shapes (body, head with snout, jaw, eyes
// and ears, four legs, tail, collar) in a breed's colours and proportions, sized by its stage, with
// the joints PetPose turns. Forward is +Z and the feet stand at the model's origin.
#include <array>

#include "engine/math/Color.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/EnumText.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class Animator;
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace Gameplay::Characters {

class PetMouth;
class PetPose;

class PetModel {
public:
    enum class EarStyle { Pointed, Folded };
    enum class TailStyle { Long, Docked, Up };

    // A breed's colours and proportions at scale 1, world units.
    struct Look {
        Engine::Color bodyColor = Engine::Color(0.71f, 0.47f, 0.23f);
        Engine::Color saddleColor = Engine::Color(0.16f, 0.13f, 0.12f);   // the back's marking
        Engine::Color markingColor = Engine::Color(0.79f, 0.56f, 0.30f);  // chest, muzzle and paws
        Engine::Color earColor = Engine::Color(0.16f, 0.13f, 0.12f);
        Engine::Color noseColor = Engine::Color(0.08f, 0.07f, 0.07f);
        bool saddle = true;
        float bodyLength = 0.85f;
        float bodyHeight = 0.32f;
        float bodyWidth = 0.30f;
        float legLength = 0.42f;   // from the belly to the ground
        float headSize = 0.26f;
        float snoutLength = 0.20f;
        float earHeight = 0.14f;
        float tailLength = 0.40f;
        EarStyle ears = EarStyle::Pointed;
        TailStyle tail = TailStyle::Long;

        static Look Default(Infrastructure::PetType type);
    };

    // What Build made, for the template to wire.
    struct Parts {
        Engine::SceneObject* model = nullptr;   // carries the animator and the pose
        Engine::Animator* animator = nullptr;
        PetPose* pose = nullptr;
        Engine::Transform* ropePoint = nullptr;   // on the collar
        PetMouth* mouth = nullptr;                // at the snout's tip
    };

    // The model under `parent`, scaled by `scale`, with a collar of `collarColor`; its animator plays
    // the pet controller.
    static Parts Build(Engine::World& world, Engine::Transform& parent, const Look& look, float scale,
                       Engine::Color collarColor);
};

} // namespace Gameplay::Characters

template <>
struct Infrastructure::EnumTraits<Gameplay::Characters::PetModel::EarStyle> {
    using enum Gameplay::Characters::PetModel::EarStyle;
    static constexpr EnumMember<Gameplay::Characters::PetModel::EarStyle> Members[] = {{Pointed, "Pointed"},
                                                                                        {Folded, "Folded"}};
};

template <>
struct Infrastructure::EnumTraits<Gameplay::Characters::PetModel::TailStyle> {
    using enum Gameplay::Characters::PetModel::TailStyle;
    static constexpr EnumMember<Gameplay::Characters::PetModel::TailStyle> Members[] = {
        {Long, "Long"}, {Docked, "Docked"}, {Up, "Up"}};
};

// Colours as "#rrggbb", sizes within a model's range; every field optional over the breed's own defaults.
template <>
struct Engine::JsonField<Gameplay::Characters::PetModel::Look> {
    static void Read(const JsonReader& node, Gameplay::Characters::PetModel::Look& look);
};
