// The character's saved place ("PlayerPetOwnerSavedPosition") as the store hands it back, damaged in any
// way. What reads is a finite position and a unit rotation, and the game's next save of it reads back as
// the same place.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/shell/PlayerSpawner.h"

namespace {

using SavedPosition = Infrastructure::PlayerSpawner::SavedPosition;
using Infrastructure::PlayerSpawner;

bool Finite(const SavedPosition& saved) {
    const float values[] = {saved.Position.x, saved.Position.y, saved.Position.z,
                            saved.Rotation.x, saved.Rotation.y, saved.Rotation.z, saved.Rotation.w};
    for (float value : values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

float RotationLength(const SavedPosition& saved) {
    const Engine::Quaternion& q = saved.Rotation;
    return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<SavedPosition> saved = PlayerSpawner::FromRecordText(Fuzz::AsText(data, size));
    if (!saved) return 0;
    FUZZ_CHECK(Finite(*saved));
    FUZZ_CHECK(std::abs(RotationLength(*saved) - 1.0f) < 1e-4f);

    const std::optional<SavedPosition> readBack = PlayerSpawner::FromRecordText(PlayerSpawner::ToRecordText(*saved));
    FUZZ_CHECK(readBack.has_value());
    FUZZ_CHECK(readBack->Position == saved->Position);
    // The read normalises the rotation again, which may move its last bits.
    const Engine::Quaternion& a = readBack->Rotation;
    const Engine::Quaternion& b = saved->Rotation;
    FUZZ_CHECK(std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f &&
               std::abs(a.w - b.w) < 1e-5f);
    return 0;
}
