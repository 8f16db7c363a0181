#include "game/infrastructure/saving/IntDataValueSavable.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/Constants.h"

namespace Infrastructure {

IntDataValueSavable::IntDataValueSavable(std::string saveKey)
    : DataValueSavable(std::move(saveKey)), _fullKey(Constants::SavableValuePrefix::INT_DATA_VALUE + SaveKey()) {}

void IntDataValueSavable::Load() {
    DataValueSavable::Load();
    SetValue(Engine::PlayerPrefs::GetInt(_fullKey, 0));
}

// Value() does not load here: the base Save marked the value loaded, so what is written is what is in memory.
void IntDataValueSavable::Save() {
    DataValueSavable::Save();
    Engine::PlayerPrefs::SetInt(_fullKey, Value());
}

bool IntDataValueSavable::HasSaving() const { return Engine::PlayerPrefs::HasKey(_fullKey); }

} // namespace Infrastructure
