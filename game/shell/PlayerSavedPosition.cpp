// The character's saved place in the store: the record's text both ways, and its key. Apart from the
// spawner's scene work so a reader of stored records needs none of the level.
#include "game/shell/PlayerSpawner.h"

#include <cmath>

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"

namespace Infrastructure {

namespace {
constexpr std::string_view kRecordName = "The saved character position";
} // namespace

// The result is empty both when nothing is stored and when the stored text is unusable, so a
// caller cannot tell the two apart.
std::optional<PlayerSpawner::SavedPosition> PlayerSpawner::LoadSavedPosition() {
    if (!Engine::PlayerPrefs::HasKey(kSavedPositionKey)) return std::nullopt;
    return FromRecordText(Engine::PlayerPrefs::GetString(kSavedPositionKey));
}

void PlayerSpawner::StoreSavedPosition(const SavedPosition& saved) {
    Engine::PlayerPrefs::SetString(kSavedPositionKey, ToRecordText(saved));
    Engine::PlayerPrefs::RequestSave();
}

void PlayerSpawner::ForgetSavedPosition() {
    // Each completed level calls this, so the early return avoids a save request when there is no
    // record to delete.
    if (!Engine::PlayerPrefs::HasKey(kSavedPositionKey)) return;
    Engine::PlayerPrefs::DeleteKey(kSavedPositionKey);
    Engine::PlayerPrefs::RequestSave();
}

// The field names have to match those FromRecordText requires: a record lacking one of the seven
// numbers is refused whole.
std::string PlayerSpawner::ToRecordText(const SavedPosition& saved) {
    Engine::Json position = Engine::Json::object();
    position["x"] = saved.Position.x;
    position["y"] = saved.Position.y;
    position["z"] = saved.Position.z;
    Engine::Json rotation = Engine::Json::object();
    rotation["x"] = saved.Rotation.x;
    rotation["y"] = saved.Rotation.y;
    rotation["z"] = saved.Rotation.z;
    rotation["w"] = saved.Rotation.w;
    Engine::Json record = Engine::Json::object();
    record["Position"] = std::move(position);
    record["Rotation"] = std::move(rotation);
    return Engine::DumpRecord(record);
}

std::optional<PlayerSpawner::SavedPosition> PlayerSpawner::FromRecordText(std::string_view text) {
    std::optional<Engine::Json> parsed = Engine::ParseRecord(text, kRecordName);
    if (!parsed) return std::nullopt;
    // In this mode a fault is noted and reading goes on, so the fields can be read in a row and a
    // single Ok() test afterwards covers both nested objects.
    const Engine::JsonReader reader(std::move(*parsed), std::string(kRecordName), Engine::JsonReader::Mode::Lenient);
    SavedPosition saved;
    Engine::Vector4 rotation{0.0f};
    const Engine::JsonReader position = reader.RequiredObject("Position");
    position.Required("x", saved.Position.x).Required("y", saved.Position.y).Required("z", saved.Position.z);
    const Engine::JsonReader turn = reader.RequiredObject("Rotation");
    turn.Required("x", rotation.x).Required("y", rotation.y).Required("z", rotation.z).Required("w", rotation.w);
    if (!reader.Ok()) return std::nullopt;
    const float length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z +
                                   rotation.w * rotation.w);
    // The negated comparison also catches NaN, which compares false with everything. An infinite
    // length passes it and is stopped by isfinite; a component of 1e20 is enough, as its square
    // overflows a float.
    if (!(length > 1e-5f) || !std::isfinite(length)) {
        turn.Fail("expected a rotation, found a quaternion of length 0");
        return std::nullopt;
    }
    // Dividing by the length gives a unit quaternion, and w goes first in this constructor
    // although the record lists it last. A stored x 0, y 2, z 0, w 2 has length 2.83 and becomes w
    // 0.707, y 0.707, a quarter turn about y.
    saved.Rotation = Engine::Quaternion(rotation.w / length, rotation.x / length, rotation.y / length, rotation.z / length);
    return saved;
}

} // namespace Infrastructure
