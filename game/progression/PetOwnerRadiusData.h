#pragma once
// The value of one leash-length level: the leash length, which is also the attack zone's radius, and the two
// camera distances the pet owner hands to the camera provider (standing, moving).
#include "engine/storage/JsonReader.h"

namespace Gameplay::Characters {

class PetOwnerRadiusData {
public:
    PetOwnerRadiusData() = default;
    PetOwnerRadiusData(float ropeDistance, float cameraDefaultDistance, float cameraRemoteDistance)
        : _ropeDistance(ropeDistance),
          _cameraDefaultDistance(cameraDefaultDistance),
          _cameraRemoteDistance(cameraRemoteDistance) {}

    float RopeDistance() const { return _ropeDistance; }   // world units
    // Multipliers of the player view's authored follow distance, standing and moving (1 keeps it).
    float CameraDefaultDistance() const { return _cameraDefaultDistance; }
    float CameraRemoteDistance() const { return _cameraRemoteDistance; }

    friend bool operator==(const PetOwnerRadiusData&, const PetOwnerRadiusData&) = default;

private:
    friend struct Engine::JsonField<PetOwnerRadiusData>;

    float _ropeDistance = 0.0f;
    float _cameraDefaultDistance = 1.0f;
    float _cameraRemoteDistance = 1.0f;
};

} // namespace Gameplay::Characters

// {"ropeDistance": 4, "cameraDefaultDistance": 1, "cameraRemoteDistance": 1.25}, every field required: a
// leash of 0.1 to 100 world units, camera multipliers of 0.1 to 10.
template <>
struct Engine::JsonField<Gameplay::Characters::PetOwnerRadiusData> {
    static void Read(const JsonReader& node, Gameplay::Characters::PetOwnerRadiusData& data) {
        constexpr NumberRange kCameraMultiplier{0.1, 10.0};
        node.RejectUnknownFields({"ropeDistance", "cameraDefaultDistance", "cameraRemoteDistance"});
        node.Required("ropeDistance", data._ropeDistance, {0.1, 100.0})
            .Required("cameraDefaultDistance", data._cameraDefaultDistance, kCameraMultiplier)
            .Required("cameraRemoteDistance", data._cameraRemoteDistance, kCameraMultiplier);
    }
};
