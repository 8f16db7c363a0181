#include "game/infrastructure/saving/StringDataValueSavable.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/Constants.h"

namespace Infrastructure {

StringDataValueSavable::StringDataValueSavable(std::string saveKey)
    : DataValueSavable(std::move(saveKey)), _fullKey(Constants::SavableValuePrefix::STRING_DATA_VALUE + SaveKey()) {}

void StringDataValueSavable::Load() {
    DataValueSavable::Load();
    SetValue(Engine::PlayerPrefs::GetString(_fullKey, ""));
}

// Value() does not load here: the base Save marked the value loaded, so what is written is what is in memory.
void StringDataValueSavable::Save() {
    DataValueSavable::Save();
    Engine::PlayerPrefs::SetString(_fullKey, Value());
    Engine::PlayerPrefs::RequestSave();
}

bool StringDataValueSavable::HasSaving() const { return Engine::PlayerPrefs::HasKey(_fullKey); }

} // namespace Infrastructure
