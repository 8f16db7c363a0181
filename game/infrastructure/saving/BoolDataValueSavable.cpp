#include "game/infrastructure/saving/BoolDataValueSavable.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/Constants.h"

namespace Infrastructure {

BoolDataValueSavable::BoolDataValueSavable(std::string saveKey)
    : DataValueSavable(std::move(saveKey)), _fullKey(Constants::SavableValuePrefix::BOOL_DATA_VALUE + SaveKey()) {}

void BoolDataValueSavable::Load() {
    DataValueSavable::Load();
    SetValue(Engine::PlayerPrefs::GetFlag(_fullKey, false));
}

// Value() does not load here: the base Save marked the value loaded, so what is written is what is in memory.
void BoolDataValueSavable::Save() {
    DataValueSavable::Save();
    Engine::PlayerPrefs::SetInt(_fullKey, Value() ? 1 : 0);
    Engine::PlayerPrefs::RequestSave();
}

bool BoolDataValueSavable::HasSaving() const { return Engine::PlayerPrefs::HasKey(_fullKey); }

} // namespace Infrastructure
