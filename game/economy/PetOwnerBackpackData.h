#pragma once
// How the pet owner's backpack swells when a body goes in, authored in the pet owner's configuration.
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Resources {

class PetOwnerBackpackData {
public:
    float MaxBlendShapeBackpack() const { return _maxBlendShapeBackpack; }   // swell weight at the pulse's top
    float BlendShapeBackpackUpDuration() const { return _blendShapeBackpackUpDuration; }           // seconds
    float BlendShapeBackpackReturnDuration() const { return _blendShapeBackpackReturnDuration; }   // seconds

private:
    friend struct Engine::JsonField<PetOwnerBackpackData>;

    float _maxBlendShapeBackpack = 100.0f;
    float _blendShapeBackpackUpDuration = 0.3f;
    float _blendShapeBackpackReturnDuration = 0.3f;
};

} // namespace Gameplay::Resources

// {"maxBlendShapeBackpack": 100, "blendShapeBackpackUpDuration": 0.3, "blendShapeBackpackReturnDuration": 0.3};
// a missing field keeps its default, an unknown one is refused. The swell is a weight in percent.
template <>
struct Engine::JsonField<Gameplay::Resources::PetOwnerBackpackData> {
    static void Read(const JsonReader& node, Gameplay::Resources::PetOwnerBackpackData& data) {
        namespace Range = Infrastructure::AuthoredRange;
        node.RejectUnknownFields(
            {"maxBlendShapeBackpack", "blendShapeBackpackUpDuration", "blendShapeBackpackReturnDuration"});
        node.Read("maxBlendShapeBackpack", data._maxBlendShapeBackpack, {0.0, 100.0})
            .Read("blendShapeBackpackUpDuration", data._blendShapeBackpackUpDuration, Range::kSeconds)
            .Read("blendShapeBackpackReturnDuration", data._blendShapeBackpackReturnDuration, Range::kSeconds);
    }
};
